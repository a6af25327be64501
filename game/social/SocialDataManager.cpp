#include "game/social/SocialDataManager.h"

#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/EventManager.h"
#include "game/online/Protocols.h"
#include "game/services/OneSignalManager.h"
#include "game/services/analytics/MyFirebase.h"

namespace game {

REGISTER_COMPONENT(SocialDataManager);

using engine::Json;

namespace {

constexpr std::string_view kTeamTag = "TEAM_ID";

struct Caches {
  std::map<int, TeamData> teams;
  std::map<int, MemberData> members;
};

}  // namespace

std::map<int, TeamData>& SocialDataManager::dictTeamDatas() { return PerRun<Caches>().teams; }
std::map<int, MemberData>& SocialDataManager::dictMemberDatas() { return PerRun<Caches>().members; }

const TeamData* SocialDataManager::GetMyTeamData() {
  const Ref<SocialDataManager> manager = Instance();
  return manager && manager->team ? &*manager->team : nullptr;
}

bool SocialDataManager::IsOwner() const {
  return team && team->owner_id != 0 && team->owner_id == DataLoginUtils::SyncUserId();
}

void SocialDataManager::OnCreated() {
  SingletonPersistent::OnCreated();
  if (!IsTheInstance()) return;
  EventManager::Events& events = EventManager::Get();
  events.onAfterLoginEvent.Add(this, &SocialDataManager::OnAfterLogin);
  events.onAfterChooseDataEvent.Add(this, &SocialDataManager::Reload);
  events.onAcceptOrRejectEvent.Add(this, &SocialDataManager::OnAcceptOrReject);
  events.onTeamEditEvent.Add(this, &SocialDataManager::OnTeamEdit);
  events.onLogoutEvent.Add(this, &SocialDataManager::OnLogout);
}

void SocialDataManager::OnDestroyed() {
  if (!IsTheInstance()) return;
  EventManager::Events& events = EventManager::Get();
  events.onAfterLoginEvent.Remove(this, &SocialDataManager::OnAfterLogin);
  events.onAfterChooseDataEvent.Remove(this, &SocialDataManager::Reload);
  events.onAcceptOrRejectEvent.Remove(this, &SocialDataManager::OnAcceptOrReject);
  events.onTeamEditEvent.Remove(this, &SocialDataManager::OnTeamEdit);
  events.onLogoutEvent.Remove(this, &SocialDataManager::OnLogout);
}

void SocialDataManager::OnAfterLogin(bool result, bool) {
  if (result) LoadTeamDatas();
}

void SocialDataManager::OnTeamEdit() {
  // The owner's own edit reloads through the editor.
  if (team && team->owner_id != DataLoginUtils::SyncUserId()) LoadTeamDatas({}, false);
}

void SocialDataManager::OnLogout() {
  dictTeamDatas().clear();
  dictMemberDatas().clear();
}

void SocialDataManager::SetTeamData(std::optional<TeamData> data) {
  prevTeam = std::move(team);
  team = std::move(data);
  if (!team || team->join_status != TeamData::kMember) return;
  const std::string id = std::to_string(team->id);
  MyFirebase::SetUserProperty(kTeamTag, id);
  OneSignalManager::SetTag(kTeamTag, id);
}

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

void SocialDataManager::OnTeamReply(bool success, std::string_view data, bool raiseEvent) {
  std::optional<TeamData> replied;
  std::vector<MemberData> listed;
  if (success) {
    try {
      const Json reply = Json::Parse(data);
      const std::string info = reply["team_info"].Text();
      replied = info.empty() ? TeamData{} : engine::FromJson<TeamData>(Json::Parse(info));
      if (reply.Has("mem")) {
        const Json& mem = reply["mem"];
        listed = engine::FromJson<std::vector<MemberData>>(
            mem.IsString() ? Json::Parse(mem.AsString()) : mem);
      }
    } catch (const engine::JsonError& error) {
      Log::Warning("team_me: {}", error.what());
      success = false;
    }
  }
  fetched = true;
  if (!success) {
    SetTeamData(TeamData{});
    members.clear();
    if (raiseEvent) EventManager::RaiseTeamDataEvent({}, {});
    return;
  }
  SetTeamData(std::move(replied));
  members = std::move(listed);
  if (team->join_status != TeamData::kMember) {
    // The server counts the player out: a stored id would open the hub on a member's tabs.
    ForgetStoredTeam();
    if (raiseEvent) EventManager::RaiseTeamDataEvent({}, {});
    return;
  }
  if (raiseEvent) EventManager::RaiseTeamDataEvent(prevTeam, team);
  DataLoginUtils::SyncTeamId.Set(team->id);
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  social.avatarTeamId = team->avatar_id;
  social.teamName = team->name;
}

void SocialDataManager::ForgetStoredTeam() {
  DataLoginUtils::SyncTeamId.Set(0);
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  social.avatarTeamId = 0;
  social.teamName = std::string{};
  OneSignalManager::SetTag(kTeamTag, "");
}

}  // namespace game
