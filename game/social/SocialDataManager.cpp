/*
 * Keeps the player's own team in step with the server, caches the records of other teams and
 * players by id, and sends changes of the profile. Events drive it: a login or a choice of data
 * reloads the team, and a logout empties the caches. `LoadTeamDatas` asks, and `OnTeamReply` turns
 * the answer into the records, the stored team id and the team event. Both caches run through one
 * template, which asks only for ids it lacks and posts a notification once the records are in.
 */
#include "game/social/SocialDataManager.h"

#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/CoreSignals.h"
#include "game/core/NotificationCenter.h"
#include "game/core/setting/Profiles.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/ButtonMap.h"
#include "game/online/APIServerManager.h"
#include "game/online/EventManager.h"
#include "game/online/Protocols.h"
#include "game/services/OneSignalManager.h"
#include "game/services/analytics/MyFirebase.h"
#include "game/social/AboutTeam.h"
#include "game/social/UISocialHandle.h"
#include "game/social/friends/SocialFriends.h"
#include "game/social/profile/Profile.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(SocialDataManager);

using engine::Json;

namespace {

constexpr std::string_view kTeamTag = "TEAM_ID";

// Held through `PerRun` and not by the component, so the static accessors work even where no
// manager exists.
struct Caches {
  std::map<int, TeamData> teams;
  std::map<int, MemberData> members;
};

}  // namespace

std::map<int, TeamData>& SocialDataManager::dictTeamDatas() { return PerRun<Caches>().teams; }
std::map<int, MemberData>& SocialDataManager::dictMemberDatas() { return PerRun<Caches>().members; }

// The pointer leads into the manager's own record, which the next `SetTeamData` replaces: use it
// at once and do not keep it. It is null without a manager or before a first reply.
const TeamData* SocialDataManager::GetMyTeamData() {
  const Ref<SocialDataManager> manager = Instance();
  return manager && manager->team ? &*manager->team : nullptr;
}

bool SocialDataManager::IsOwner() const {
  // Zero is ruled out first, so a record without an owner does not match a user id of 0.
  return team && team->owner_id != 0 && team->owner_id == DataLoginUtils::SyncUserId();
}

void SocialDataManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // A second copy subscribes to nothing, so an event is not handled twice.
  if (!IsTheInstance()) return;
  EventManager::Events& events = EventManager::Get();
  events.onAfterLoginEvent.Add(this, &SocialDataManager::OnAfterLogin);
  events.onAfterChooseDataEvent.Add(this, &SocialDataManager::Reload);
  events.onAcceptOrRejectEvent.Add(this, &SocialDataManager::OnAcceptOrReject);
  events.onTeamEditEvent.Add(this, &SocialDataManager::OnTeamEdit);
  events.onLogoutEvent.Add(this, &SocialDataManager::OnLogout);
  events.onUserChangeProfile.Add(this, &SocialDataManager::OnProfileChanged);
  events.onFriendsEvent.Add(this, &SocialDataManager::OnFriends);
  events.onNetworkProfileEvent.Add(this, &SocialDataManager::SendStoredProfile);
  Signals().profileDue.Add(this, [this] { SendStoredProfile(); });
}

void SocialDataManager::OnDestroyed() {
  // A copy that never subscribed has nothing to take back.
  if (!IsTheInstance()) return;
  EventManager::Events& events = EventManager::Get();
  events.onAfterLoginEvent.Remove(this, &SocialDataManager::OnAfterLogin);
  events.onAfterChooseDataEvent.Remove(this, &SocialDataManager::Reload);
  events.onAcceptOrRejectEvent.Remove(this, &SocialDataManager::OnAcceptOrReject);
  events.onTeamEditEvent.Remove(this, &SocialDataManager::OnTeamEdit);
  events.onLogoutEvent.Remove(this, &SocialDataManager::OnLogout);
  events.onUserChangeProfile.Remove(this, &SocialDataManager::OnProfileChanged);
  events.onFriendsEvent.Remove(this, &SocialDataManager::OnFriends);
  events.onNetworkProfileEvent.Remove(this, &SocialDataManager::SendStoredProfile);
}

// `teams` is the caller's own list, and the fetch removes from it the ids already cached.
void SocialDataManager::OnFriends(std::vector<int>& teams) {
  SocialFriends::RefreshData();
  GetTeamDataList(teams);
}

// Sends the saved values as if they were a new choice; once accepted, the same values are written
// back and the profile is marked as changed.
void SocialDataManager::SendStoredProfile() {
  const DataSocial& social = DataManager::GetInstance().GetDataSocial();
  ChangeProfile(social.avatarId.Get(), DataLoginUtils::SyncFullName.Get(), social.avatarUrl.Get());
}

void SocialDataManager::OnAfterLogin(bool result, bool) {
  // A failed login leaves the team and the caches alone.
  if (!result) return;
  LoadTeamDatas();
  ReloadMyProfileData();
}

// Reloads for a member who is not the owner. The `false` keeps the team event from being raised
// for it.
void SocialDataManager::OnTeamEdit() {
  // The owner's own edit reloads through the editor.
  if (team && team->owner_id != DataLoginUtils::SyncUserId()) LoadTeamDatas({}, false);
}

void SocialDataManager::OnLogout() {
  dictTeamDatas().clear();
  dictMemberDatas().clear();
}

void SocialDataManager::SetTeamData(std::optional<TeamData> data) {
  // The old record moves aside before the new one takes its place, so that `OnTeamReply` can raise
  // its event with both.
  prevTeam = std::move(team);
  team = std::move(data);
  // Only a full member is tagged with the team; someone still waiting to be let in is not.
  if (!team || team->join_status != TeamData::kMember) return;
  const std::string id = std::to_string(team->id);
  MyFirebase::SetUserProperty(kTeamTag, id);
  OneSignalManager::SetTag(kTeamTag, id);
}

// `callBack` runs after the reply has been worked in, even a refused or unreadable one. It does
// not run when the server cannot be reached or the manager is gone by then.
void SocialDataManager::LoadTeamDatas(std::function<void()> callBack, bool raiseEvent) {
  // A failure to reach the server leaves the records as they were.
  APIServerManager::SendPostAPI(
      APITeamMe{},
      [self = Ref{this}, callBack = std::move(callBack), raiseEvent](APIResultBase& reply) {
        if (!self) return;
        self->OnTeamReply(reply.IsSucessRequest(), reply.data, raiseEvent);
        if (callBack) callBack();
      },
      {});
}

// Ends in one of three ways: a refused or unreadable reply leaves an empty record, a reply that
// does not count the player as a member also clears the stored team, and a member's reply is saved
// and shown.
void SocialDataManager::OnTeamReply(bool success, std::string_view data, bool raiseEvent) {
  std::optional<TeamData> replied;
  std::vector<MemberData> listed;
  if (success) {
    try {
      const Json reply = Json::Parse(data);
      // The team comes as JSON text inside the reply and is parsed a second time. Empty text gives
      // a default record, not an error.
      const std::string info = reply["team_info"].Text();
      replied = info.empty() ? TeamData{} : engine::FromJson<TeamData>(Json::Parse(info));
      if (reply.Has("mem")) {
        const Json& mem = reply["mem"];
        // The members come either as a list or as text that holds one; both are read.
        listed = engine::FromJson<std::vector<MemberData>>(
            mem.IsString() ? Json::Parse(mem.AsString()) : mem);
      }
    } catch (const engine::JsonError& error) {
      Log::Warning("team_me: {}", error.what());
      // The error may strike after the team was read but before the members were. Failing the
      // whole reply keeps that half from being used.
      success = false;
    }
  }
  // Set for a refused reply too: it tells that an answer came, not that it was good.
  fetched = true;
  if (!success) {
    // The records are emptied but the stored team id stays, since a failed reply does not say that
    // the player has left.
    SetTeamData(TeamData{});
    members.clear();
    if (raiseEvent) EventManager::RaiseTeamDataEvent({}, {});
    return;
  }
  // On this path `replied` holds a value, if only a default one, so `team` can be dereferenced
  // below.
  SetTeamData(std::move(replied));
  members = std::move(listed);
  if (team->join_status != TeamData::kMember) {
    // The server counts the player out: a stored id would open the hub on a member's tabs.
    ForgetStoredTeam();
    if (raiseEvent) EventManager::RaiseTeamDataEvent({}, {});
    if (team->join_status == TeamData::kNone && AboutTeam::Instance)
      AboutTeam::Instance->StateButton();
    return;
  }
  // Both records are passed, the one before this reply and the new one, so a listener can compare
  // them. The event goes out before the new id is stored.
  if (raiseEvent) EventManager::RaiseTeamDataEvent(prevTeam, team);
  DataLoginUtils::SyncTeamId.Set(team->id);
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  social.avatarTeamId = team->avatar_id;
  social.teamName = team->name;
  ShowMembership();
}

// Brings an open team screen in line with the membership; without one there is nothing to do.
void SocialDataManager::ShowMembership() {
  const Ref<UISocialHandle> hub = UISocialHandle::Instance;
  if (!hub) return;
  // An edit's own reload leaves the owner on the tab they are on; a screen that shows the member
  // tabs already keeps its tab too.
  if (!hub->isEditTeam && !hub->TeamJoined()) hub->SetTeamJoined(true);
  // Only another team's details give way: the own team's stay where the player opened them.
  if (AboutTeam::Instance && AboutTeam::Instance.Get() == hub->AboutOtherTeam())
    hub->CloseUIAboutTeam();
  // Cleared on each pass, so the mark of an edit covers a single reload.
  hub->isEditTeam = false;
}

// The caches.

namespace {

/// The ids of `ids` that `cache` does not hold, in their order, repeats kept.
template <class Record>
void DropCached(std::vector<int>& ids, const std::map<int, Record>& cache) {
  // Edits the caller's list in place: with 4 and 9 cached, {4, 7, 9, 7} becomes {7, 7}.
  std::erase_if(ids, [&](int id) { return cache.contains(id); });
}

/// The records of a reply's map from id to a record or its JSON text; none if it has no map or a
/// record cannot be read.
template <class Record>
std::optional<std::map<int, Record>> ReadRecords(const APIResultBase& reply) {
  // No map is told apart from an empty one: `FetchMissing` stays silent on the first and posts its
  // notification on the second.
  if (!reply.dataResponse || !reply.dataResponse->IsObject()) return std::nullopt;
  try {
    std::map<int, Record> records;
    for (const auto& [key, text] : reply.dataResponse->AsObject()) {
      const Json record = text.IsString() ? Json::Parse(text.AsString()) : text;
      // An entry that is no object is passed over, and the others are still kept.
      if (record.IsObject())
        records.insert_or_assign(std::stoi(key), engine::FromJson<Record>(record));
    }
    return records;
  } catch (const std::exception& error) {
    // `std::stoi` throws on a key that is not a number or does not fit an int, and the wide catch
    // takes that as well. One such key drops the whole reply, even the records read before it.
    Log::Warning("cache: {}", error.what());
    return std::nullopt;
  }
}

// The ids 3 and 8 become the text [3,8].
std::string CompactList(const std::vector<int>& ids) {
  Json::Array list;
  for (const int id : ids) list.emplace_back(id);
  return Json{std::move(list)}.Dump();
}

/// The teams and the players are cached alike: by id, each fetched once, and each fetch told to
/// whoever listens for `loaded`.
template <class Record>
struct Cache {
  // A function and not the map itself: the two caches below are constants made at start-up, and
  // the map is looked up anew at each use.
  std::map<int, Record>& (*records)();
  /// The request for a compact JSON list of ids.
  std::function<void(const std::string& ids, OnApiSuccess onSuccess)> ask;
  std::string_view loaded;

  // Leaves in `ids` just those that were asked for. When all are cached it neither asks nor posts,
  // so a caller that waits for the notification should go through `CheckMissing`.
  void FetchMissing(std::vector<int>& ids) const {
    DropCached(ids, records());
    if (ids.empty()) return;
    // The server answers with what it has, whatever it says of the rest.
    ask(CompactList(ids), [records = records, loaded = loaded](APIResultBase& reply) {
      const auto found = ReadRecords<Record>(reply);
      if (!found) return;
      // A record that is already there gives way to the one just fetched.
      for (const auto& [id, record] : *found) records().insert_or_assign(id, record);
      // Posted once for the whole reply, after the last record is in, so a listener finds them
      // all.
      NotificationCenter2::PostNotification(loaded);
    });
  }

  // `id` picks the field of a member that serves as the key: their team for the teams, their own
  // id for the players. Repeats are not filtered: three members of an uncached team 7 put 7 in the
  // list three times.
  void CheckMissing(const std::vector<MemberData>& data, int MemberData::*id) const {
    std::vector<int> missing;
    for (const MemberData& member : data) {
      if (!records().contains(member.*id)) missing.push_back(member.*id);
    }
    // With nothing to fetch the notification comes at once, so listeners draw from cached records
    // the same way as from fetched ones.
    if (missing.empty()) return NotificationCenter2::PostNotification(loaded);
    FetchMissing(missing);
  }

  // Reads the cache only. For an unknown id nothing is called and nothing is fetched, so the
  // record has to be loaded beforehand.
  void Get(int id, const std::function<void(const Record&)>& callBack) const {
    const auto found = records().find(id);
    if (found != records().end() && callBack) callBack(found->second);
  }
};

// The error handler is empty: if the server cannot be reached the cache stays as it was and no
// notification is posted.
const Cache<TeamData> kTeams{.records = &SocialDataManager::dictTeamDatas,
                             .ask =
                                 [](const std::string& ids, OnApiSuccess onSuccess) {
                                   APIServerManager::SendPostAPI(APITeamInfoGetList{ids},
                                                                 std::move(onSuccess), {});
                                 },
                             .loaded = NotificationCenterEvent::TEAM_DATA_LOAD};

const Cache<MemberData> kMembers{.records = &SocialDataManager::dictMemberDatas,
                                 .ask =
                                     [](const std::string& ids, OnApiSuccess onSuccess) {
                                       APIUserInfoGetList request;
                                       request.AddField("user_ids", ids);
                                       APIServerManager::SendPostAPI(request, std::move(onSuccess),
                                                                     {});
                                     },
                                 .loaded = NotificationCenterEvent::MEMBER_DATA_LOAD};

}  // namespace

void SocialDataManager::GetTeamDataList(std::vector<int>& teamIds) { kTeams.FetchMissing(teamIds); }

void SocialDataManager::CheckTeamDataExits(const std::vector<MemberData>& data) {
  kTeams.CheckMissing(data, &MemberData::team_id);
}

void SocialDataManager::GetTeamData(int teamId,
                                    const std::function<void(const TeamData&)>& callBack) {
  kTeams.Get(teamId, callBack);
}

void SocialDataManager::GetMemberDataList(std::vector<int>& ids) { kMembers.FetchMissing(ids); }

void SocialDataManager::CheckMemberDataExits(const std::vector<MemberData>& data) {
  kMembers.CheckMissing(data, &MemberData::id);
}

void SocialDataManager::GetUserData(int userId,
                                    const std::function<void(const MemberData&)>& callBack) {
  kMembers.Get(userId, callBack);
}

// A cached id is not fetched again by the cache, so the player's own entry is brought up to date
// from the save. Without an entry none is made; a later fetch can bring it.
void SocialDataManager::ReloadMyProfileData() {
  const auto own = dictMemberDatas().find(DataLoginUtils::SyncUserId());
  if (own == dictMemberDatas().end()) return;
  const DataSocial& social = DataManager::GetInstance().GetDataSocial();
  own->second.avatar_id = social.avatarId.Get();
  own->second.name = DataLoginUtils::SyncFullName.Get();
  own->second.avatar_url = social.avatarUrl.Get();
}

// The profile.

void SocialDataManager::ChangeProfile(int avatarId, const std::string& fullName,
                                      const std::string& avatarUrl) {
  AudioManage::PlayButtonNormalClick();
  APIUserChangeProfile request;
  // The whole profile travels as one field of JSON text.
  request.AddField(
      "new_profile",
      Json{Json::Object{{"avatar_id", avatarId}, {"avatar_url", avatarUrl}, {"fullname", fullName}}}
          .Dump());
  APIServerManager::SendPostAPI(
      request,
      [avatarId, fullName, avatarUrl](APIResultBase& reply) {
        // Until the server accepts, the save keeps the old profile. The values were captured by
        // copy, because the caller's strings may be gone when the reply comes.
        if (!reply.IsSucessRequest()) return;
        DataSocial& social = DataManager::GetInstance().GetDataSocial();
        social.avatarId = avatarId;
        social.avatarUrl = avatarUrl;
        DataLoginUtils::SyncFullName.Set(fullName);
        social.changeProfile = 1;
        // The profile that the server last gave is what the screens show first: it is now this.
        const auto own = GameSetting::DicProfile.find(DataLoginUtils::SyncUserId());
        // Only an entry that exists is changed; without one, `PlayerLook::Own` reads the save,
        // which was written just above.
        if (own != GameSetting::DicProfile.end()) {
          own->second.avatar_id = avatarId;
          own->second.avatar_url = avatarUrl;
          own->second.fullname = fullName;
        }
        // The first profile was asked for on the way into the team screen, which now opens.
        if (UIProfile::Instance) {
          UIProfile::Instance->GetNode().Destroy();
          if (ButtonMap::Instance) ButtonMap::Instance->clickBtnSocial();
        }
      },
      [](int64_t, const std::string& error) { Log::Info("fail {}", error); });
}

// Takes back the stored id, badge and name that a member's reply saved. The id of 0 is what
// `MyTeam::RequestMyTeam` reads as having no team.
void SocialDataManager::ForgetStoredTeam() {
  DataLoginUtils::SyncTeamId.Set(0);
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  social.avatarTeamId = 0;
  social.teamName = std::string{};
  OneSignalManager::SetTag(kTeamTag, "");
}

}  // namespace game
