#include "game/social/UISocialHandle.h"

#include <algorithm>

#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Effects.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Unlocks.h"
#include "game/core/util/DeviceTypeChecker.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIExtensions.h"
#include "game/online/Account.h"
#include "game/online/EventManager.h"
#include "game/online/Protocols.h"
#include "game/social/AboutTeam.h"
#include "game/social/CreateTeam.h"
#include "game/social/SocialDataManager.h"
#include "game/social/badges/DesignBadge.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/PanelMotion.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(UISocialHandle);
REGISTER_COMPONENT(popupUnlockSocial);
REGISTER_COMPONENT(SocialMain);
REGISTER_COMPONENT(LoadSocial);

namespace {

constexpr float kSpinnerSeconds = 5;
constexpr float kTabletScale = 0.9f;
// The selected tab stands a little taller than the others, and in front of them.
constexpr Vec2 kSelectedTabOffset{0, 6};

bool IsOnMap() { return GameSetting::STATUSGAME == STATUSGAME::SceneMap; }

}  // namespace

// Opening and the two states.

void UISocialHandle::OnEnabled() {
  // Its backdrop dims the map as the shop's does rather than hide it: over a plain dark window the
  // screen stood in wide empty bands at 4:3 and on tall phones. The map's bars step back for it.
  if (IsOnMap()) EventDispatcher::Dispatch(EventName::HideNavi);
  // A pending join request leaves no team id: such a player sees the no-team tabs.
  teamJoined = DataLoginUtils::SyncTeamId.Get() != 0;
  if (!Instance) Instance = this;
  StateUI();
  EventManager::Get().onTeamDataEvent.Add(this, &UISocialHandle::OnTeamData);
}

void UISocialHandle::OnStarted() {
  if (DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet && ParentTablet)
    ParentTablet->SetScale(kTabletScale);
  // The switch shows its list at once; the rankings fetch it meanwhile.
  btnTopTeams->clicked.Add(this, [this] { OpenUITopTeams(); });
  btnTopPlayers->clicked.Add(this, [this] { OpenUITopPlayers(); });
  // Only players who can have friends in the game see the friends' tab.
  objFriends->SetActive(Account::IsFacebookLoggedIn() || GameSetting::OpenLoginFb == 1);
}

void UISocialHandle::OnDestroyed() {
  EventManager::Get().onTeamDataEvent.Remove(this, &UISocialHandle::OnTeamData);
  if (Instance.Get() == this) Instance = nullptr;
}

void UISocialHandle::OnTeamData(std::optional<TeamData>&, std::optional<TeamData>& now) {
  const bool member = now && now->id != 0 && now->join_status == TeamData::kMember;
  // The header of a member who opened the hub before the team was known fills in now.
  if (member && teamJoined && !now->name.empty()) SetAvata(now->name, now->avatar_id);
  if (isEditTeam && member) return;  // The edit's own reload keeps the tab the owner is on.
  if (switchingTeam && !member) return;
  if (member != teamJoined) SetTeamJoined(member);
}

void UISocialHandle::SetTeamJoined(bool joined) {
  teamJoined = joined;
  if (joined) switchingTeam = false;
  // The screens that led here have done their work: the search and another team's details for a
  // new member, the own team's for one who left.
  if (joined) {
    uiFindTeam->SetActive(false);
    uiAboutTeam->SetActive(false);
  } else {
    objAboutMyteam->SetActive(false);
    objEditTeam->SetActive(false);
  }
  StateUI();
  const TeamData* team = SocialDataManager::GetMyTeamData();
  if (joined && team && team->id != 0) SetAvata(team->name, team->avatar_id);
}

void UISocialHandle::StateUI() {
  objCreate->SetActive(!teamJoined);
  objJoin->SetActive(!teamJoined);
  objChat->SetActive(teamJoined);
  objMyTeam->SetActive(teamJoined);
  txtTeamName->GetNode().SetActive(teamJoined);
  if (teamJoined) {
    const DataSocial& social = DataManager::GetInstance().GetDataSocial();
    SetAvata(social.teamName.Get(), social.avatarTeamId.Get());
  } else {
    objAvatarDefault->SetActive(true);
    _avataTeam->SetActive(false);
    txtName->SetTerm("Social/NO_TEAM");
    if (CreateTeam* form = objTab[kCreate]->GetInChildren<CreateTeam>()) form->ResetUI();
  }
  const int first = teamJoined ? kChat : kCreate;
  for (int tab = 0; tab < objTab.Size(); ++tab) {
    SelectButton(tab, tab == first);
    objTab[tab]->SetActive(tab == first);
  }
  idUI = first;
  uiMain->SetActive(true);
}

void UISocialHandle::UpdateUI(int id) {
  if (id < 0 || id >= objTab.Size()) return;
  uiMain->SetActive(true);
  for (int tab = 0; tab < objTab.Size(); ++tab) {
    if (tab == id) {
      SelectButton(idUI, false);
      objTab[idUI]->SetActive(false);
      SelectButton(id, true);
      objTab[id]->SetActive(true);
    } else {
      objTab[tab]->SetActive(false);
    }
  }
  idUI = id;
}

void UISocialHandle::OnClickMenuButton(int idButton) {
  AudioManage::PlayButtonClick();
  if (idButton == kCreate) {
    if (CreateTeam* form = objTab[kCreate]->GetInChildren<CreateTeam>()) form->ResetUI();
  }
  UpdateUI(idButton);
}

void UISocialHandle::SelectButton(int index, bool selected) {
  if (index < 0 || index >= btnMenu.Size()) return;
  Node& button = *btnMenu[index];
  if (Node* face = button.Find("face")) {
    if (Image* image = face->Get<Image>()) {
      image->SetSprite(selected ? "ui/tab-on" : "ui/tab-off");
      face->SetLocalPosition(selected ? kSelectedTabOffset : Vec2{0});
    }
  }
  if (index < txtBtnMenu.Size()) {
    if (selected) {
      txtBtnMenu[index]->ChangeStyleText(TYPE_TEXT::ContentNumber);
    } else {
      txtBtnMenu[index]->ChangeStyleTextCustomize(TextStyle::colorMenuSocial,
                                                  TYPE_OUTLINE_SHADOW::None);
    }
  }
}

// The header and the badges.

void UISocialHandle::ConvertAvatarTeam(int idAvatar, ItemBadgeController& itemBadge) {
  const std::optional<BadgeParts> parts = TeamBadge::Decode(idAvatar, indexIconColor);
  if (!parts) return;  // Not a badge: the view keeps what it showed.
  indexBG = parts->bg;
  indexIcon = parts->icon;
  indexBorderColor = parts->border;
  indexCoreColor = parts->core;
  indexIconColor = parts->iconColor;
  // The view skips parts beyond its lists, as a peer's badge may hold, and draws colour 0 white.
  itemBadge.SetUiBadge(*parts);
}

void UISocialHandle::SetAvata(std::string_view teamName, int idAvata) {
  // A member whose team is not stored yet waits for it, rather than read that they have none.
  if (teamName.empty()) {
    txtName->SetTerm("Social/LOADING");
  } else {
    txtName->SetText(teamName);
  }
  const bool badge = idAvata >= 1;
  _avataTeam->SetActive(badge);
  objAvatarDefault->SetActive(!badge);
  if (badge && imgAvatar) ConvertAvatarTeam(idAvata, *imgAvatar);
}

// The own team's details.

void UISocialHandle::RequestMyTeam() {
  const int teamId = DataLoginUtils::SyncTeamId.Get();
  if (teamId == 0) return;
  if (!RequireInternet()) return;
  if (!obLoading && ParentMyTeam) InitLoading(kSpinnerSeconds, *ParentMyTeam);
  APITeamGetInfo request;
  request.AddField("team_id", teamId);
  APIExtensions::SendPostAPI(
      *this, request,
      [this](APIResultBase& reply) {
        if (!reply.IsSucessRequest()) return;
        auto info = ReadTeamInfo(reply.data);
        if (!info) return;
        teamDatas = info->first;
        AudioManage::PlayButtonClick();
        if (AboutTeam* panel = AboutOwnTeam()) panel->ShowAboutMyTeam(*teamDatas);
        OpenUIAboutMyteam();
        DestroyLoading();
        if (GameSetting::popupLoadAds) GameSetting::popupLoadAds->Destroy();
      },
      [](int64_t, const std::string& error) { Log::Info("team_get_info failed: {}", error); });
}

std::optional<std::pair<TeamData, std::vector<MemberData>>> UISocialHandle::ReadTeamInfo(
    std::string_view data) {
  try {
    const Json reply = Json::Parse(data);
    const std::string info = reply["team_info"].Text();
    std::pair<TeamData, std::vector<MemberData>> read{
        engine::FromJson<TeamData>(Json::Parse(info.empty() ? "{}" : info)), {}};
    if (reply.Has("mem")) {
      const Json& mem = reply["mem"];
      const Json list = mem.IsString() ? Json::Parse(mem.AsString()) : mem;
      if (list.IsArray()) read.second = engine::FromJson<std::vector<MemberData>>(list);
    }
    return read;
  } catch (const engine::JsonError& error) {
    Log::Warning("team_get_info: {}", error.what());
    return std::nullopt;
  }
}

AboutTeam* UISocialHandle::AboutOtherTeam() const {
  return uiAboutTeam ? uiAboutTeam->GetInChildren<AboutTeam>() : nullptr;
}

AboutTeam* UISocialHandle::AboutOwnTeam() const {
  return objAboutMyteam ? objAboutMyteam->GetInChildren<AboutTeam>() : nullptr;
}

void UISocialHandle::OpenScreen(std::string_view path) {
  if (!HasTemplate(path)) return;
  // Laid exactly over this screen, under whose dim the map already lies.
  Node& screen = Instantiate(path, UIController::PopupParent());
  if (Backdrop* dim = screen.GetInChildren<Backdrop>()) dim->KeepClear();
}

// The spinner.

void UISocialHandle::InitLoading(float timeDestroy, Node& parent) {
  Node& spinner = Instantiate("Prefabs/UI/Social/LoadSocial", &parent);
  spinner.SetActive(true);
  obLoading = &spinner;
  if (LoadSocial* load = spinner.Get<LoadSocial>()) load->SefDestroyLoad(timeDestroy);
}

void UISocialHandle::DestroyLoading() {
  if (obLoading) obLoading->Destroy();
  obLoading = nullptr;
}

void LoadSocial::SefDestroyLoad(float timewait) {
  // Under a hidden panel no routine would run, so such a spinner goes at once.
  if (!GetNode().IsActive()) return GetNode().Destroy();
  StartRoutine(DestroyLater(timewait));
}

void LoadSocial::OnEnabled() {
  Tween(spin.Get()).Rotate(-360, 1).Ease(Ease::Linear).Loops(kForever).IgnoreTimeScale();
}

Routine LoadSocial::DestroyLater(float seconds) {
  co_await RealSeconds(seconds);
  GetNode().Destroy();
}

// Closing.

void UISocialHandle::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (IsOnMap()) EventDispatcher::Dispatch(EventName::ShowNavi);
  if (Instance.Get() == this) Instance = nullptr;
  Hide();
}

// The screens over the main panel.

void UISocialHandle::ShowMain(Node& screen, bool show) {
  uiMain->SetActive(!show);
  screen.SetActive(show);
}

void UISocialHandle::OpenUITeamBadge() {
  uiMain->SetActive(false);
  uiTeamBadge->SetActive(true);
  // Made afresh each time, so that it starts from the badge of the form that asks.
  if (!DesignBadgeController::instance) Instantiate(kBadgeDesigner, uiTeamBadge.Get());
  ShowCloseButton(false);  // The designer's own closes it; this one would close everything.
}

void UISocialHandle::ShowCloseButton(bool shown) {
  Node* panel = GetNode().Find("panel");
  if (!panel) return;
  // The panel's own, not one of the screens' below it.
  for (Node* child : panel->Children()) {
    if (child->name == "btnClose") child->SetActive(shown);
  }
}

void UISocialHandle::CloseUITeamBadge() {
  ShowCloseButton(true);
  if (objEditTeam && objEditTeam->IsActiveSelf()) return;
  uiMain->SetActive(true);
  objCreate->SetActive(true);
}

void UISocialHandle::OpenUIAboutMyteam() { ShowMain(*objAboutMyteam, true); }

void UISocialHandle::CloseUIAboutMyteam() {
  uiMain->SetActive(true);
  objMyTeam->SetActive(true);
  objAboutMyteam->SetActive(false);
}

void UISocialHandle::OpenUIEditTeam() { ShowMain(*objEditTeam, true); }

void UISocialHandle::CloseUIEditTeam() {
  uiMain->SetActive(true);
  objMyTeam->SetActive(true);
  objEditTeam->SetActive(false);
}

void UISocialHandle::OpenUIWarning() { objWarning->SetActive(true); }

void UISocialHandle::OpenUIFindTeam() {
  AudioManage::PlayButtonClick();
  ShowMain(*uiFindTeam, true);
}

void UISocialHandle::CloseUIFindTeam() {
  AudioManage::PlayButtonClick();
  ShowMain(*uiFindTeam, false);
}

void UISocialHandle::OpenUISendLives() { ShowMain(*uiSendLives, true); }

void UISocialHandle::CloseUISendLives() {
  AudioManage::PlayButtonClick();
  ShowMain(*uiSendLives, false);
}

void UISocialHandle::OpenUIAccept() { ShowMain(*uiAccept, true); }

void UISocialHandle::CloseUIAccept() {
  AudioManage::PlayButtonClick();
  ShowMain(*uiAccept, false);
}

void UISocialHandle::OpenUIAskLives() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  ShowMain(*uiAskLives, true);
}

void UISocialHandle::CloseUIAskLives() {
  AudioManage::PlayButtonClick();
  ShowMain(*uiAskLives, false);
}

void UISocialHandle::OpenUIAboutTeam() { ShowMain(*uiAboutTeam, true); }

void UISocialHandle::CloseUIAboutTeam() {
  if (!uiFindTeam->IsActiveSelf()) uiMain->SetActive(true);
  uiAboutTeam->SetActive(false);
}

void UISocialHandle::SwitchLook(Button& on, Button& off) {
  const auto paint = [](Button& button, bool green) {
    if (Node* face = button.GetNode().Find("face")) {
      if (Image* image = face->Get<Image>())
        image->SetSprite(green ? "ui/button-green" : "ui/button-red");
    }
  };
  paint(on, true);
  paint(off, false);
}

void UISocialHandle::OpenUITopTeams() {
  SwitchLook(*btnTopTeams, *btnTopPlayers);
  txtTopTeams->ChangeStyleText(TYPE_TEXT::ContentNumber);
  txtTopPlayers->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
  uiTopPlayers->SetActive(false);
  uiTopTeams->SetActive(true);
}

void UISocialHandle::OpenUITopPlayers() {
  SwitchLook(*btnTopPlayers, *btnTopTeams);
  txtTopPlayers->ChangeStyleText(TYPE_TEXT::ContentNumber);
  txtTopTeams->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
  uiTopTeams->SetActive(false);
  uiTopPlayers->SetActive(true);
}

void UISocialHandle::OpenUIAskBoosts() { uiAskBoosts->SetActive(true); }

void UISocialHandle::CloseUIAskBoosts() { uiAskBoosts->SetActive(false); }

// The locked notice and the balances.

void popupUnlockSocial::OnEnabled() {
  GameSetting::setAlphaBlack(imgBlack.Get());
  txtContent->SetTerm("ContentUnlockSocial",
                      {{"LEVEL", std::to_string(GameSetting::LEVEL_UNLOCK_SOCIAL)}});
}

void popupUnlockSocial::OnDisabled() {
  AudioManage::PlayButtonClose();
  GetNode().Destroy();
}

void SocialMain::OnEnabled() {
  if (MiniTopbar::Instance) {
    MiniTopbar::Instance->onShow(false, true, false, true);
  } else if (IsOnMap()) {
    UIController::InitMiniTopbar(false, true, false, true);
  }
}

void SocialMain::OnDisabled() {
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(false);
}

}  // namespace game
