/*
 * Runs the popup that pays for the first social login, and the map panel that announces the same
 * gift. Tapping login raises a shared flag and starts the sign-in; when the login event comes, the
 * popup hides its gift, pays gems and hearts, records the payment, and closes itself after a
 * pause. The shared Instance ties the static payment to the popup on screen, so a login with no
 * popup open pays nothing here. Popup and panel both load the reward table before they write their
 * texts.
 */
#include "game/social/friends/UIPopupLoginFB.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Social.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/prelevel/LevelScreen.h"
#include "game/maphub/NaviSlide.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIServerManager.h"
#include "game/online/EventManager.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/UIController.h"

namespace game {
namespace {

/// The only record that the first login was paid.
constexpr char kRewarded[] = "RewardLoginFB";

}  // namespace

REGISTER_COMPONENT(UIPopupLoginFB);

void UIPopupLoginFB::OnEnabled() {
  Instance = this;
  EventManager::Get().onBeforeLoginEvent.Add(this, &UIPopupLoginFB::OnNetworkLogin);
  UIPopup::OnEnabled();
  ShowPopup();
}

void UIPopupLoginFB::OnDisabled() {
  EventManager::Get().onBeforeLoginEvent.Remove(this, &UIPopupLoginFB::OnNetworkLogin);
  if (Instance.Get() == this) Instance = nullptr;
}

void UIPopupLoginFB::OnStarted() {
  // From the table itself, so that the gifts shown are those paid wherever the popup opens.
  ConnectDB::LoadRewardLoginFB();
  txtGem->SetText("x" + std::to_string(GameSetting::FB_RewardGem));
  txtHeart->SetTerm("Facebook/minutes", {{"MINUTES", std::to_string(GameSetting::FB_RewardHeart)}});
}

void UIPopupLoginFB::ShowPopup(Action callBack) {
  UIPopup::ShowPopup(std::move(callBack));
  // Gems only: they are what the reward adds to.
  if (MiniTopbar::Instance) {
    MiniTopbar::Instance->onShow(false, true, false, false);
  } else {
    UIController::InitMiniTopbar(false, true, false, false);
  }
}

void UIPopupLoginFB::HidePopup() {
  AudioManage::PlayButtonClose();
  // Dropping this flag lets LoginFB start again after the popup was closed during a login.
  GameSetting::isClickConnectFB = false;
  GameSetting::isClickShowPopupFB = false;
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  // The exchange reads the flag and clears it in one step, so the level screen returns once and
  // the next closing goes by the popups open then.
  if (std::exchange(LevelScreen::isAwayAtLogin, false)) {
    EventDispatcher::Dispatch(EventName::ShowLevelScreen);  // She came from its card.
  } else if (!PopupBase::IsOpen(NamePopups::LevelScreen) && TopBarMap::Instance) {
    EventDispatcher::Dispatch(EventName::ShowNavi);
  }
  Hide();
}

void UIPopupLoginFB::LoginFB() {
  if (GameSetting::isClickConnectFB) return;  // A login is under way.
  GameSetting::isClickConnectFB = true;
  if (!GameConstan::HasInternet()) {
    GameSetting::isClickConnectFB = false;
    ShowNoInternet();
    return;
  }
  const Ref<APIServerManager> client = APIServerManager::Instance();
  if (!client) return;
  // A sign-in that ends without a profile leaves the button free for another try.
  client->LoginByFacebook([] { GameSetting::isClickConnectFB = false; });
}

// An open popup and a missing key are both required; a second login event finds the key and
// returns. The key is written after the gifts are added, so a call that pays nothing leaves no
// record.
void UIPopupLoginFB::RewardFB() {
  const Ref<UIPopupLoginFB> popup = Instance;
  if (!popup || Prefs::HasKey(kRewarded)) return;
  popup->Clam();
  GameConstan::AddGem("LoginFB", "Reward_LoginFB", "Reward_LoginFB", GameSetting::FB_RewardGem);
  GameConstan::AddInfinityHeart(GameSetting::FB_RewardHeart);
  if (TopBarMap::Instance) TopBarMap::Instance->updateHeart();
  Prefs::SetString(kRewarded, "ok");
}

void UIPopupLoginFB::Clam() {
  ShowRewards(false);
  StartRoutine(ResetIC(kRewardSeconds));
}

// Ends the reward that Clam began: after 2.5 seconds the bar takes up the new amounts, the hidden
// texts and icons come back, and HidePopup closes with its usual choice of what to show next.
Routine UIPopupLoginFB::ResetIC(float time) {
  co_await Seconds(time);
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  ShowRewards(true);
  HidePopup();
}

void UIPopupLoginFB::ShowRewards(bool shown) {
  txtGem->SetActive(shown);
  txtHeart->SetActive(shown);
  iconGem->SetActive(shown);
  iconHeath->SetActive(shown);
}

REGISTER_COMPONENT(PanelFB);

void PanelFB::OnCreated() {
  EventDispatcher::AddListener(EventName::ShowNavi, this, [this] {
    menuShown = true;
    Show();
  });
  EventDispatcher::AddListener(EventName::HideNavi, this, [this] {
    menuShown = false;
    Show();
  });
}

// Both conditions must hold together, so ShowNavi alone brings nothing up where there is no map.
void PanelFB::Show() { content->SetActive(menuShown && UIMapHandle::Instance); }

void PanelFB::OnEnabled() {
  // A button that first shows while a popup has the menu away was not there to hear it go.
  if (const NaviSlide* bar = GetNode().GetInParents<NaviSlide>()) menuShown = bar->IsShowing();
  Show();
  // Without a map the content stays hidden, so the table and the texts are left alone.
  if (!UIMapHandle::Instance) return;
  ConnectDB::LoadRewardLoginFB();
  txtGem->SetTerm("F32", {{"GEMS", std::to_string(GameSetting::FB_RewardGem)}});
  txtHeart->SetTerm("F33", {{"MINUTES", std::to_string(GameSetting::FB_RewardHeart)}});
}

}  // namespace game
