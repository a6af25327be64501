/*
 * Ranks the player's friends and exchanges lives with them through requests on the social network.
 * Fetch reads the pending requests into LstInfoAsk or LstInfoSend, then switches on the screen
 * that builds its rows from that map. On the ask and send screens a ticked row writes its ids into
 * shared GameSetting lists, and the button passes those to AppRequest. Rows leave once the network
 * confirms: a reached recipient ends an ask or a sent life, a deleted request ends a received one.
 * The maps must be filled before a screen is enabled, since enabling is what draws it.
 */
#include "game/social/SocialFriends.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/maphub/hearts/UIWarningFullHeart.h"
#include "game/online/APIServerManager.h"
#include "game/online/FacebookManager.h"
#include "game/online/Protocols.h"
#include "game/online/ServerUrl.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialResouces.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/tutorials/popups/TipText.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/Opening.h"
#include "game/ui/text/TextStyle.h"
#include "platform/social/SocialNetwork.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;
using GameSetting::LstInfoAsk;
using GameSetting::LstInfoSend;

// The limit counts requests of both kinds together, because Read sorts out the type only
// afterwards. With 15 asks and 5 sent lives waiting, the inbox shows 5 rows. No further page is
// fetched.
constexpr char kRequests[] = "/me/apprequests?limit=20";
// The first three places have a plate of their own, with the number a little lower on it.
constexpr int kPodium = 3;
constexpr Vec2 kPodiumTextAt{0, -6};
// Indexed by rank - 1, so it needs one entry for each of the kPodium places.
constexpr Color kRankColours[] = {TextStyle::colorRank1, TextStyle::colorRank2,
                                  TextStyle::colorRank3};
constexpr char kMessage[] = "Mellowbrook";
constexpr char kNoPicture[] = "ui/avata_default";  // "ui/avt" only waits for the picture.
constexpr Opening kFullHeart{"Prefabs/WarningFullHeart"};

// Shows the notice itself when offline, so callers only have to return.
bool IsOnline() {
  if (GameConstan::HasInternet()) return true;
  ShowNoInternet();
  return false;
}

/// The recipients that the network says a request reached.
std::vector<std::string> Recipients(const platform::GraphResult& result) {
  // A failed, cancelled or empty reply gives an empty list, which callers take as "nobody was
  // reached" and change nothing.
  if (!result.error.empty() || result.cancelled || !result.resultDictionary) return {};
  const Json* to = result.resultDictionary->Find("to");
  if (!to) return {};
  std::vector<std::string> ids;
  // The network's "to" is handled in two shapes: an array of ids, or one text with commas between
  // them.
  if (to->IsArray()) {
    for (const Json& id : to->AsArray()) ids.push_back(id.Text());
    return ids;
  }
  const std::string text = to->Text();
  // Empty pieces are dropped. For "12,,15" the commas are at 2 and 3: "12" is kept, the second
  // step starts at 3 on a comma and adds nothing, the third runs from 4 to the end and keeps "15".
  // Then `from` is 7, past the size of 6, and the loop ends.
  for (size_t from = 0; from <= text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    if (comma > from) ids.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  return ids;
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::ranges::find(list, id) != list.end();
}

// One friend may have several requests waiting, so the same id can arrive more than once; the list
// keeps it once and refuses an empty one.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
  if (!id.empty() && !Holds(list, id)) list.push_back(id);
}

void ShowPicture(Ref<Image> image, const std::string& networkId) {
  // The waiting picture goes up first, as the real one comes later. Both callbacks test the image
  // again, because a refresh may have destroyed the row by then.
  image->SetSprite("ui/avt");
  if (networkId.empty() || !SocialResouces::Instance()) return;
  SocialResouces::Instance()->LoadFaceBookOrGoogleAvatar(
      LivesRequests::PictureAddress(networkId),
      [image](SpritePtr picture) {
        if (image) image->SetSprite(picture);
      },
      [image] {
        if (image) image->SetSprite(kNoPicture);
      });
}

/// Deletes an answered request; `onDeleted` hears only of a deletion that the network confirms.
void DeleteRequest(const std::string& requestId, std::function<void()> onDeleted = {}) {
  platform::Social().API("/" + requestId, platform::HttpMethod::DELETE,
                         [onDeleted](const platform::GraphResult& result) {
                           const bool deleted = result.error.empty() && result.resultDictionary &&
                                                result.resultDictionary->Has("success");
                           if (deleted && onDeleted) onDeleted();
                         });
}

template <class Row>
void CheckAll(const std::vector<Ref<Row>>& rows, bool on) {
  // SetOn, unlike SetOnQuietly, lets each row's `changed` handler run, and it is those handlers
  // that fill or empty the id lists sent later.
  for (const Ref<Row>& row : rows) {
    if (row) row->checkItem->SetOn(on);
  }
}

/// The heart comes with the network's word that the request is gone, so each is paid once.
void TakeLife(const std::string& requestId) {
  // The id is copied into the callback: it may be a reference to the IDRequet of a row that
  // Accepted destroys.
  DeleteRequest(requestId, [requestId] {
    // The map entry is the claim to the heart. If two quick taps both get a confirmation, the
    // second erases nothing and returns before AddHeart. The entry must also go before Accepted
    // runs, which looks at whether the map is empty.
    if (!LstInfoSend.erase(requestId)) return;
    GameConstan::AddHeart(1);
    if (TopBarMap::Instance) TopBarMap::Instance->PlusHeart();
    // The answer may come after the inbox was closed; the heart is still added, and only the row's
    // removal is skipped.
    if (AcceptHeartController::Instance) AcceptHeartController::Instance->Accepted(requestId);
  });
}

}  // namespace

namespace LivesRequests {

std::string PictureAddress(const std::string& networkId) {
  if (networkId.empty()) return {};
  return ServerUrl::Graph() + "/" + networkId + "/picture?type=square&height=200&width=200";
}

// Gives the requests of one type, keyed by request id, so two from the same friend stay two
// entries. A reply that does not parse, or has no "data" array, gives an empty map.
std::map<std::string, RequetsInfo> Read(const std::string& raw, std::string_view type) {
  std::map<std::string, RequetsInfo> requests;
  const auto reply = Json::TryParse(raw);
  const Json* list = reply && reply->IsObject() ? reply->Find("data") : nullptr;
  if (!list || !list->IsArray()) return requests;
  for (const Json& entry : list->AsArray()) {
    // One that does not read, say from another game or an older version, is passed over.
    const Json* data = entry.IsObject() ? entry.Find("data") : nullptr;
    const Json* from = entry.IsObject() ? entry.Find("from") : nullptr;
    const Json* id = entry.IsObject() ? entry.Find("id") : nullptr;
    if (!data || !data->IsString() || !from || !from->IsObject() || !id) continue;
    // The inner "data" is itself JSON held in a string, as DataText wrote it on the sender's side,
    // so it needs a second parse.
    const auto fields = Json::TryParse(data->AsString());
    const Json* kind = fields && fields->IsObject() ? fields->Find("type") : nullptr;
    const Json* name = from->Find("name");
    const Json* sender = from->Find("id");
    if (!kind || !kind->IsString() || kind->AsString() != type || !name || !sender) continue;
    const bool asks = type == kAsk;
    // Two ids that must not be swapped: `id` is the player who sent the request and is used for
    // pictures and recipients, while `requetID` is the request itself and is what gets deleted.
    requests[id->Text()] = {.id = sender->Text(),
                            .message = asks ? "F28" : "F11",
                            .title = name->Text(),
                            .btnName = asks ? "F15" : "F29",
                            .requetID = id->Text()};
  }
  return requests;
}

// Builds the payload that Read takes apart on the receiving side. The "type" text must equal the
// one Read compares with, or the request is passed over there.
std::string DataText(std::string_view type) {
  Json data = Json::Object{};
  data.Set("type", std::string{type});
  data.Set("userId", Login::SyncUserName.Get());
  return data.Dump();
}

// One stored value per friend, holding the day of the last ask as Today writes it.
std::string AskStampKey(const std::string& networkId) { return "timeask_" + networkId; }

// Stamps are compared for equality, so the wait ends when the date changes and not after 24 hours:
// a friend asked at 23:50 can be asked again ten minutes later.
std::string Today() { return WallClock::Now().ToString("yyyy/MM/dd"); }

}  // namespace LivesRequests

// Rows.

REGISTER_COMPONENT(SocialItemFriends);

void SocialItemFriends::SetData(int _rank, const std::string& id, const std::string& avatarUrl,
                                int avatarId, int teamId, const std::string& _fullName,
                                int _stars) {
  // Kept because the ask screen later looks up the friend's stamp by this id.
  fbID = id;
  ShowRank(_rank);
  if (const Ref<SocialResouces> pictures = SocialResouces::Instance()) {
    pictures->GetMemberAvatar(
        avatarId, avatarUrl,
        [image = Ref<Image>{imgAvatar.Get()}](SpritePtr sprite) {
          // Without a sprite the row keeps the picture it already has.
          if (image && sprite) image->SetSprite(sprite);
        },
        nullptr, nullptr);
  }
  ShowTeam(teamId);
  txtUsername->SetText(_fullName);
  txtStars->SetText(std::to_string(_stars));
}

void SocialItemFriends::ShowRank(int rank) {
  if (!imgRank || !txtRank) return;  // An ask row has no place.
  // Place 2 takes "social/rank2" and kRankColours[1]; place 7 takes the common "social/rank4" and
  // the plain number style. A rank below 1 also counts as off the podium, which keeps the colour
  // index in range.
  const bool podium = rank >= 1 && rank <= kPodium;
  imgRank->SetSprite(fmt::format("social/rank{}", podium ? rank : kPodium + 1));
  Node& text = txtRank->GetNode();
  if (podium) {
    text.SetLocalPosition(kPodiumTextAt);
    txtRank->ChangeStyleTextCustomize(kRankColours[rank - 1], TYPE_OUTLINE_SHADOW::None);
  } else {
    // The offset is set back explicitly, so a row that had a podium place before does not keep the
    // lowered number.
    text.SetLocalPosition({0, 0});
    txtRank->ChangeStyleText(TYPE_TEXT::ContentNumber);
  }
  txtRank->ChangeContent(rank);
}

// Looks for the team in the cheapest place first: the player's own saved data, then the shared
// cache, then the server.
void SocialItemFriends::ShowTeam(int teamId) {
  if (!imgAvatarTeam || !txtTeamName) return;
  // Hides badge and name at once, so the row shows no team while a request runs, or if it fails.
  ShowTeam("", 0);
  if (teamId == 0) return;
  // The own team comes from the save, so it shows offline and without a cache entry.
  if (teamId == Login::SyncTeamId.Get()) {
    const DataSocial& social = DataManager::GetInstance().GetDataSocial();
    return ShowTeam(social.teamName, social.avatarTeamId);
  }
  auto& teams = SocialDataManager::dictTeamDatas();
  if (const auto known = teams.find(teamId); known != teams.end())
    return ShowTeam(known->second.name, known->second.avatar_id);
  // Returns quietly, without the notice IsOnline would raise: the player did not ask for this, and
  // a list of rows would raise it again and again.
  if (!GameConstan::HasInternet()) return;
  APITeamGetInfo request;
  request.AddField("team_id", teamId);
  // The row is filled before it is shown, so the request is not one of its routines.
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}](APIResultBase& reply) {
        if (!reply.IsSucessRequest()) return;
        const auto info = UISocialHandle::ReadTeamInfo(reply.data);
        if (!info || info->first.id == 0) return;
        // Friends often share a team: the next row finds it here.
        SocialDataManager::dictTeamDatas()[info->first.id] = info->first;
        // The cache above is filled even if the row is gone by now; only the drawing needs the
        // row.
        if (self) self->ShowTeam(info->first.name, info->first.avatar_id);
      },
      [](int64_t, const std::string& error) { Log::Info("team_get_info failed: {}", error); });
}

void SocialItemFriends::ShowTeam(const std::string& name, int badge) {
  // Either a badge or a name is enough to show the team; the call with "" and 0 is how it is
  // hidden.
  const bool shown = badge > 0 || !name.empty();
  imgAvatarTeam->SetActive(shown);
  txtTeamName->GetNode().SetActive(shown);
  txtTeamName->SetText(name);
  if (badge > 0) TeamBadge::Draw(*imgAvatarTeam, badge);
}

REGISTER_COMPONENT(SocialItemAskLives);

// The friends.

REGISTER_COMPONENT(SocialFriends);

void SocialFriends::OnEnabled() {
  Instance = this;
  RefreshData();
}

void SocialFriends::OnDisabled() {
  // Clears the pointer only if it is still this screen's, so a second one enabled in the meantime
  // stays registered.
  if (Instance.Get() == this) Instance = nullptr;
}

void SocialFriends::RefreshData() {
  // Works on the registered screen, so a call while no friends screen is enabled does nothing.
  const Ref<SocialFriends> screen = Instance;
  if (!screen) return;
  const bool connected = SocialPlatformManager::Facebook().IsLoggedIn();
  screen->groupButton->SetActive(connected);
  screen->objLogin->SetActive(!connected);
  if (connected) screen->SetData();
}

void SocialFriends::SetData() {
  for (Node* row : target->Children()) {
    // The template sits among the rows it is copied from and must survive, or the next Instantiate
    // has nothing to copy.
    if (row != objFriends.Get()) row->Destroy();
  }
  objLogin->SetActive(false);
  const auto add = [this](int rank, const std::string& id, const std::string& url, int avatar,
                          int team, const std::string& name, int stars) {
    Node& row = Instantiate(*objFriends, target.Get());
    row.GetInChildren<SocialItemFriends>()->SetData(rank, id, url, avatar, team, name, stars);
    row.SetActive(true);
  };
  // Places follow the order of lstInfoFriends; stars are shown but not compared here.
  int rank = 0;
  for (const auto& [id, friendInfo] : GameSetting::lstInfoFriends) {
    add(++rank, id, friendInfo.avatar_url, friendInfo.avatar_id, friendInfo.team_id,
        friendInfo.name, friendInfo.star);
  }
  // Only when there are no friends does the player get a row, alone in first place.
  if (rank > 0) return;
  const DataSocial& social = DataManager::GetInstance().GetDataSocial();
  add(1, Login::GetUserName(), social.avatarUrl, social.avatarId, Login::SyncTeamId.Get(),
      Login::SyncFullName, DataManager::GetInstance().GetDataCurrency().TotalStars);
}

// Overwrites the shared friends list and two entries of the team cache, so other screens see the
// sample too. It calls SetData directly because RefreshData would hide the list without a login.
void SocialFriends::ShowSample() {
  SocialDataManager::dictTeamDatas()[31] = {
      .id = 31, .name = "Bread Heads", .avatar_id = 307120509};
  SocialDataManager::dictTeamDatas()[32] = {
      .id = 32, .name = "Pâtissiers", .avatar_id = 1210202020};
  GameSetting::lstInfoFriends = {
      {"11",
       {.id = 2,
        .name = "Annabelle Fontaine-Marchetti",
        .star = 412,
        .team_id = 31,
        .username = "11",
        .avatar_id = 2}},
      {"12", {.id = 3, .name = "Bob", .star = 87, .team_id = 32, .username = "12", .avatar_id = 1}},
      {"13", {.id = 4, .name = "Chen Wei", .star = 5, .username = "13", .avatar_id = 5}},
      {"14",
       {.id = 5, .name = "Dora", .star = 3, .team_id = 31, .username = "14", .avatar_id = 3}}};
  groupButton->SetActive(true);
  objLogin->SetActive(false);
  SetData();
}

void SocialFriends::ConnectFB() {
  AudioManage::PlayButtonClick();
  if (UIMapHandle::Instance) UIMapHandle::Instance->ShowPopupFB();
}

void SocialFriends::RequestAskHeart() { Fetch(true); }
void SocialFriends::RequestSendHeart() { Fetch(false); }

void SocialFriends::Fetch(bool asks) {
  AudioManage::PlayButtonClick();
  if (!IsOnline()) return;
  (asks ? LstInfoAsk : LstInfoSend).clear();
  // Everything is cleared before the call, so after a failed fetch the old requests are not
  // offered again.
  GameSetting::lstfbidRequest.clear();
  platform::Social().API(kRequests, platform::HttpMethod::GET,
                         Weak([this, asks](const platform::GraphResult& result) {
                           if (!result.error.empty()) return;
                           auto read = LivesRequests::Read(
                               result.rawResult, asks ? LivesRequests::kAsk : LivesRequests::kSend);
                           if (asks) {
                             for (const auto& [id, info] : read) {
                               // Collects senders and not request ids, one entry per request, so a
                               // friend who asked twice is in it twice.
                               GameSetting::lstfbidRequest.push_back(info.id);
                             }
                           }
                           (asks ? LstInfoAsk : LstInfoSend) = std::move(read);
                           Node& screen = asks ? *objSend : *objInbox;
                           // A screen that is already active would not be enabled again and would
                           // keep its old rows. Switching it off first makes OnEnabled run, and
                           // the map has to be assigned before that.
                           if (screen.IsActiveSelf()) screen.SetActive(false);
                           screen.SetActive(true);
                         }));
}

// Asking for lives.

REGISTER_COMPONENT(AskHeartController);

void AskHeartController::OnStarted() {
  btnSelectAll->changed.Add(this, [this](bool on) { SelectAll(on); });
}

void AskHeartController::OnEnabled() { RefreshData(); }

void AskHeartController::RefreshData() {
  const auto& friends = GameSetting::lstInfoFriends;
  const std::string today = LivesRequests::Today();
  const auto askedToday = [&](const std::string& id) {
    return Prefs::GetString(LivesRequests::AskStampKey(id)) == today;
  };
  // Rows that exist are kept with their ticks, and only friends stamped today are taken out. The
  // list is built anew only when it holds no rows.
  if (!lstItemAsk.empty()) {
    std::erase_if(lstItemAsk, [&](const Ref<SocialItemAskLives>& row) {
      if (!row) return true;
      if (!askedToday(row->fbID)) return false;
      row->GetNode().Destroy();
      return true;
    });
    ShowWhatIsLeft();
    return;
  }
  int rank = 0;
  for (const auto& [id, friendInfo] : friends) {
    if (askedToday(id)) continue;
    Node& node = Instantiate(*objFriends, target.Get());
    const Ref<SocialItemAskLives> row = node.GetInChildren<SocialItemAskLives>();
    row->SetData(++rank, id, friendInfo.avatar_url, friendInfo.avatar_id, friendInfo.team_id,
                 friendInfo.name, friendInfo.star);
    row->checkItem->SetOnQuietly(false);
    // The handler copies the id, since it outlives this loop and lstInfoFriends may be replaced
    // while the row is still up.
    row->checkItem->changed.Add(row.Get(), [id](bool on) {
      if (on) return AddOnce(GameSetting::LstIDFriends, id);
      std::erase(GameSetting::LstIDFriends, id);
    });
    lstItemAsk.push_back(row);
    node.SetActive(true);
  }
  ShowWhatIsLeft();
}

// With friends but nobody left to ask, the list would be blank: it says when to ask again instead.
void AskHeartController::ShowWhatIsLeft() {
  // Three states: no friends shows objListNull, friends who were all asked today show objAllAsked,
  // and otherwise the button and the select-all row appear.
  const bool noFriends = GameSetting::lstInfoFriends.empty();
  const bool anyToAsk = !lstItemAsk.empty();
  objListNull->SetActive(noFriends);
  objAllAsked->SetActive(!noFriends && !anyToAsk);
  btnAsk->SetActive(anyToAsk);
  rowSelectAll->SetActive(anyToAsk);
}

void AskHeartController::SelectAll(bool on) { CheckAll(lstItemAsk, on); }

void AskHeartController::OnClickBtnAsk() {
  AudioManage::PlayButtonClick();
  // An empty selection is tested first, so pressing with nothing ticked raises no internet notice.
  if (GameSetting::LstIDFriends.empty() || !IsOnline()) return;
  platform::Social().AppRequest(kMessage, GameSetting::LstIDFriends,
                                LivesRequests::DataText(LivesRequests::kAsk), "Ask for Lives!",
                                Weak([this](const platform::GraphResult& result) {
                                  const std::vector<std::string> asked = Recipients(result);
                                  if (asked.empty()) return;
                                  const std::string today = LivesRequests::Today();
                                  // Only friends the network names are stamped. If three were
                                  // ticked and two come back, the third keeps its row and its
                                  // tick. The stamps must be written before RefreshData, which
                                  // removes rows by them.
                                  for (const std::string& id : asked) {
                                    std::erase(GameSetting::LstIDFriends, id);
                                    Prefs::SetString(LivesRequests::AskStampKey(id), today);
                                  }
                                  RefreshData();
                                }));
}

// Sending lives.

REGISTER_COMPONENT(SocialItemSendLives);

void SocialItemSendLives::SetData(const std::string& idFB, const std::string& _name,
                                  const std::string& _requestID) {
  fbID = idFB;
  idRequest = _requestID;
  ShowPicture(imgAvatar.Get(), idFB);
  txtUsername->SetText(_name);
}

REGISTER_COMPONENT(SendHeartController);

void SendHeartController::OnStarted() {
  btnSelectAll->changed.Add(this, [this](bool on) { SelectAll(on); });
}

void SendHeartController::OnEnabled() {
  Instance = this;
  RefreshData();
}

void SendHeartController::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
}

void SendHeartController::RefreshData() {
  // Always rebuilds from LstInfoAsk, unlike the ask screen, which trims its rows.
  for (const Ref<SocialItemSendLives>& row : lstItemSend) {
    if (row) row->GetNode().Destroy();
  }
  lstItemSend.clear();
  // The selection goes with the rows, otherwise ids ticked on destroyed rows would be sent with
  // the next press.
  GameSetting::LstIDSendHeart.clear();
  GameSetting::LstIDRequestSendHeart.clear();
  // Quietly, so that resetting the box does not run SelectAll.
  btnSelectAll->SetOnQuietly(false);
  for (const auto& [requestId, info] : LstInfoAsk) {
    Node& node = Instantiate(*objFriends, target.Get());
    const Ref<SocialItemSendLives> row = node.GetInChildren<SocialItemSendLives>();
    row->SetData(info.id, info.title, info.requetID);
    row->checkItem->SetOnQuietly(false);
    row->checkItem->changed.Add(row.Get(), [id = info.id, request = info.requetID](bool on) {
      if (on) {
        AddOnce(GameSetting::LstIDSendHeart, id);
        return AddOnce(GameSetting::LstIDRequestSendHeart, request);
      }
      std::erase(GameSetting::LstIDSendHeart, id);
      std::erase(GameSetting::LstIDRequestSendHeart, request);
    });
    lstItemSend.push_back(row);
    node.SetActive(true);
  }
  ShowWhatIsLeft();
}

// Once nobody is left to answer, the panel only says so: no box to tick, nothing to send.
void SendHeartController::ShowWhatIsLeft() {
  const bool any = !lstItemSend.empty();
  objRequestNull->SetActive(!any);
  btnSend->SetActive(any);
  rowSelectAll->SetActive(any);
}

void SendHeartController::SelectAll(bool on) { CheckAll(lstItemSend, on); }

void SendHeartController::OnClickBtnSend() {
  AudioManage::PlayButtonClick();
  if (!IsOnline() || GameSetting::LstIDSendHeart.empty()) return;
  platform::Social().AppRequest(
      kMessage, GameSetting::LstIDSendHeart, LivesRequests::DataText(LivesRequests::kSend),
      "Send for Lives!", Weak([this](const platform::GraphResult& result) {
        const std::vector<std::string> sent = Recipients(result);
        if (sent.empty()) return;
        // Only the requests of friends whom the lives reached are answered; the others wait.
        std::erase_if(lstItemSend, [&](const Ref<SocialItemSendLives>& row) {
          if (!row) return true;
          // A row goes only if it is ticked and its friend was reached. With A and B ticked and
          // only A in the reply, B stays ticked for another try.
          if (!row->checkItem->IsOn() || !Holds(sent, row->fbID)) return false;
          // No callback is given: no heart is paid for an answered ask, so the row need not wait
          // for the deletion.
          DeleteRequest(row->idRequest);
          std::erase(GameSetting::LstIDSendHeart, row->fbID);
          std::erase(GameSetting::LstIDRequestSendHeart, row->idRequest);
          row->GetNode().Destroy();
          return true;
        });
        // RefreshData would not do here: it would bring back the answered rows, which LstInfoAsk
        // still holds, and clear the ticks that are left.
        ShowWhatIsLeft();
      }));
}

// The lives received.

REGISTER_COMPONENT(ItemsRequet);

void ItemsRequet::ShowInfo(const RequetsInfo& info) {
  ID = info.id;
  IDRequet = info.requetID;
  // The button gets a text key through SetTerm, while the name below is the sender's own and is
  // shown as it is.
  txtButton->SetTerm(info.btnName);
  txtName->SetText(info.title);
  ShowPicture(Avata.Get(), ID);
}

void ItemsRequet::GetRequets() {
  AudioManage::PlayButtonClick();
  if (!IsOnline()) return;
  // Stops before anything is deleted, so the request stays in the inbox until there is room for
  // its heart.
  if (GameConstan::AreHeartsFull()) {
    TipText::Create(&GetNode(), "your_heart_is_full");
    return;
  }
  // The row stays up for now; Accepted removes it when the deletion is confirmed, and a failed one
  // leaves it to be tapped again.
  TakeLife(IDRequet);
}

REGISTER_COMPONENT(AcceptHeartController);

void AcceptHeartController::OnEnabled() {
  Instance = this;
  RefreshInbox();
}

void AcceptHeartController::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
}

void AcceptHeartController::RefreshInbox() {
  for (const Ref<ItemsRequet>& row : listItemsRequet) {
    if (row) row->GetNode().Destroy();
  }
  listItemsRequet.clear();
  for (const auto& [requestId, info] : LstInfoSend) {
    Node& node = Instantiate(*ObjInboxItems, LstInboxItems.Get());
    const Ref<ItemsRequet> row = node.GetInChildren<ItemsRequet>();
    row->ShowInfo(info);
    listItemsRequet.push_back(row);
    node.SetActive(true);
  }
  objAcceptNull->SetActive(LstInfoSend.empty());
}

// Called from TakeLife once the request has left LstInfoSend, so the map being empty means that
// this was the last one.
void AcceptHeartController::Accepted(const std::string& requestId) {
  std::erase_if(listItemsRequet, [&](const Ref<ItemsRequet>& row) {
    if (!row) return true;
    if (row->IDRequet != requestId) return false;
    row->GetNode().Destroy();
    return true;
  });
  if (LstInfoSend.empty()) objAcceptNull->SetActive(true);
}

void AcceptHeartController::AcceptAll() {
  AudioManage::PlayButtonClick();
  if (LstInfoSend.empty() || !IsOnline()) return;
  const int hearts = GameConstan::GetHeart();
  if (hearts >= GameConstan::maxHeart) return ShowFullHeart();
  const int missing = GameConstan::maxHeart - hearts;
  // The ids are copied out first, because TakeLife's callback erases from LstInfoSend, which would
  // break a loop still walking that map.
  std::vector<std::string> idsRequest;
  for (const auto& [requestId, info] : LstInfoSend) {
    // Takes no more than there is room for. With 3 hearts missing and 7 requests, the first 3 in
    // the map's order are taken and 4 stay. `missing` is at least 1 here, as full hearts returned
    // above.
    if (static_cast<int>(idsRequest.size()) == missing) break;
    idsRequest.push_back(requestId);
  }
  for (const std::string& requestId : idsRequest) TakeLife(requestId);
}

void AcceptHeartController::ShowFullHeart() {
  if (const Ref<UIWarningFullHeart> warning = kFullHeart.Open<UIWarningFullHeart>())
    warning->Show();
}

}  // namespace game
