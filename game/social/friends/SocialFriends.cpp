/*
 * Shows the friends list of the social screen and fetches the lives exchanged with friends.
 * RefreshData shows either the login prompt or the buttons and rows, depending on whether the
 * player is connected; with no friends known, the player's own row stands in. Each row draws its
 * picture and stars at once, while a team name may arrive later from the server and is then kept
 * for other rows. RequestAskHeart and RequestSendHeart share Fetch, which refills one of the two
 * request maps and opens the panel for it.
 */
#include "game/social/friends/SocialFriends.h"

#include "engine/assets/Resources.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIServerManager.h"
#include "game/online/FacebookManager.h"
#include "game/online/Protocols.h"
#include "game/social/PlayerLook.h"
#include "game/social/SocialDataManager.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/social/friends/FriendRows.h"
#include "game/social/friends/LivesRequests.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/text/TextStyle.h"
#include "platform/social/SocialNetwork.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;
using GameSetting::LstInfoAsk;
using GameSetting::LstInfoSend;

// One reply holds up to twenty requests of both types; LivesRequests::Read picks out the type
// wanted.
constexpr char kRequests[] = "/me/apprequests?limit=20";
// The first three places have a plate of their own, with the number a little lower on it.
constexpr int kPodium = 3;
constexpr Vec2 kPodiumTextAt{0, -6};
// Read at rank - 1, so it needs one colour for each podium place.
constexpr Color kRankColours[] = {TextStyle::colorRank1, TextStyle::colorRank2,
                                  TextStyle::colorRank3};
}  // namespace

REGISTER_COMPONENT(SocialItemFriends);

void SocialItemFriends::SetData(int _rank, const PlayerLook& player, int teamId, int _stars) {
  fbID = player.networkId;
  ShowRank(_rank);
  player.ShowPicture(imgAvatar.Get());
  ShowTeam(teamId);
  txtUsername->SetText(player.name);
  txtStars->SetText(std::to_string(_stars));
}

void SocialItemFriends::ShowRank(int rank) {
  if (!imgRank || !txtRank) return;  // An ask row has no place.
  const bool podium = rank >= 1 && rank <= kPodium;
  // Rank 2 uses social/rank2 and the second colour; a rank outside 1 to 3, such as 7, uses the
  // shared social/rank4.
  imgRank->SetSprite(fmt::format("social/rank{}", podium ? rank : kPodium + 1));
  Node& text = txtRank->GetNode();
  if (podium) {
    text.SetLocalPosition(kPodiumTextAt);
    txtRank->ChangeStyleTextCustomize(kRankColours[rank - 1], TYPE_OUTLINE_SHADOW::None);
  } else {
    // Position and style are set in both branches, so a row given a lower rank later loses its
    // podium look.
    text.SetLocalPosition({0, 0});
    txtRank->ChangeStyleText(TYPE_TEXT::ContentNumber);
  }
  txtRank->ChangeContent(rank);
}

void SocialItemFriends::ShowTeam(int teamId) {
  // Also guards the overload below, which uses both without a check.
  if (!imgAvatarTeam || !txtTeamName) return;
  // Starts without a team, so the row is laid out properly if no answer comes or none is needed.
  ShowTeam("", 0);
  if (teamId == 0) return;
  // The player's own team comes from the save, with no request.
  if (teamId == Login::SyncTeamId.Get()) {
    const DataSocial& social = DataManager::GetInstance().GetDataSocial();
    return ShowTeam(social.teamName, social.avatarTeamId);
  }
  auto& teams = SocialDataManager::dictTeamDatas();
  if (const auto known = teams.find(teamId); known != teams.end())
    return ShowTeam(known->second.name, known->second.avatar_id);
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
        // The team was stored above even if the row has since been destroyed; only the drawing
        // needs the row.
        if (self) self->ShowTeam(info->first.name, info->first.avatar_id);
      },
      [](int64_t, const std::string& error) { Log::Info("team_get_info failed: {}", error); });
}

void SocialItemFriends::ShowTeam(const std::string& name, int badge) {
  const bool shown = badge > 0 || !name.empty();
  imgAvatarTeam->SetActive(shown);
  txtTeamName->GetNode().SetActive(shown);
  txtTeamName->SetText(name);
  if (badge > 0) TeamBadge::Draw(*imgAvatarTeam, badge);
  // Without a team line under it, the name takes the row's middle, beside the picture.
  Node& username = txtUsername->GetNode();
  // Remembered once, before the first move. If the name starts at y 20, a row without a team puts
  // it at 0 and a later team brings it back to 20, not to 0.
  if (!nameOverTeam) nameOverTeam = username.LocalPosition().y;
  username.SetLocalPosition({username.LocalPosition().x, shown ? *nameOverTeam : 0.0f});
}

// The friends.

REGISTER_COMPONENT(SocialFriends);

void SocialFriends::OnEnabled() {
  Instance = this;
  RefreshData();
  // The list kept from the last read misses whoever joined the network since: it is read again,
  // and shown anew when the server has answered.
  if (SocialPlatformManager::Facebook().IsLoggedIn()) {
    if (const Ref<APIServerManager> client = APIServerManager::Instance())
      client->CheckSendFriendDataToServer();
  }
}

void SocialFriends::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
}

void SocialFriends::RefreshData() {
  // Works on the screen in Instance, not on this, so it does nothing while no screen is open.
  const Ref<SocialFriends> screen = Instance;
  if (!screen) return;
  const bool connected = SocialPlatformManager::Facebook().IsLoggedIn();
  screen->groupButton->SetActive(connected);
  screen->objLogin->SetActive(!connected);
  if (connected) screen->SetData();
}

void SocialFriends::SetData() {
  for (Node* row : target->Children()) {
    // The template may be among these children and must survive, since the rows below are copied
    // from it.
    if (row != objFriends.Get()) row->Destroy();
  }
  objLogin->SetActive(false);
  const auto add = [this](int rank, const PlayerLook& player, int team, int stars) {
    Node& row = Instantiate(*objFriends, target.Get());
    row.GetInChildren<SocialItemFriends>()->SetData(rank, player, team, stars);
    row.SetActive(true);
  };
  int rank = 0;
  // Places follow the order of lstInfoFriends; nothing is sorted here.
  for (const auto& [id, friendInfo] : GameSetting::lstInfoFriends) {
    add(++rank, PlayerLook::Of(friendInfo), friendInfo.team_id, friendInfo.star);
  }
  if (rank > 0) return;
  PlayerLook me = PlayerLook::Own();
  me.networkId = Login::GetUserName();
  add(1, me, Login::SyncTeamId.Get(), DataManager::GetInstance().GetDataCurrency().TotalStars);
}

void SocialFriends::ShowSample() {
  // The sample teams go into the cache first, so ShowTeam finds them without asking the server.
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
  // The network's pictures of them, as a run that fetched them keeps them; Dora has none.
  constexpr std::pair<const char*, const char*> kPictures[] = {
      {"11", "ui/avatar2"}, {"12", "ui/avatar1"}, {"13", "ui/avatar2"}};
  for (const auto& [id, picture] : kPictures)
    GameSetting::lstAvataFriends[id] = Resources::FindSprite(picture);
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
  // Offline, the tap ends before anything is cleared, so the last lists stay.
  if (!RequireInternet()) return;
  (asks ? LstInfoAsk : LstInfoSend).clear();
  GameSetting::lstfbidRequest.clear();
  platform::Social().API(kRequests, platform::HttpMethod::GET,
                         Weak([this, asks](const platform::GraphResult& result) {
                           // After an error the map stays empty, and no panel is opened.
                           if (!result.error.empty()) return;
                           auto read = LivesRequests::Read(
                               result.rawResult, asks ? LivesRequests::kAsk : LivesRequests::kSend);
                           if (asks) {
                             // Sender ids, not request ids; a friend with two requests is in
                             // twice. This runs before `read` is moved from below.
                             for (const auto& [id, info] : read) {
                               GameSetting::lstfbidRequest.push_back(info.id);
                             }
                           }
                           (asks ? LstInfoAsk : LstInfoSend) = std::move(read);
                           // Requests that ask for a life are answered in the send panel, hence
                           // objSend for asks.
                           Node& screen = asks ? *objSend : *objInbox;
                           // Switching an open panel off and on runs its OnEnabled again, which
                           // builds the rows from the map just filled.
                           if (screen.IsActiveSelf()) screen.SetActive(false);
                           screen.SetActive(true);
                         }));
}

}  // namespace game
