/*
 * Runs the upgrade screen from opening to closing. Starting it fills the card lists and picks a
 * tab, and each change of tab moves the recommendation mark and may offer the tutorial. A purchase
 * in the details panel comes back through `UpdateItem`, which refreshes the card and then the
 * mark. Closing gives control back to the map, the level screen or the won level, depending on
 * where the screen was opened.
 */
#include "game/upgrades/PopupUpgrade.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/maphub/UIMapHandle.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/upgrades/InfoUpgrade.h"
#include "game/upgrades/ItemUpgradeBase.h"
#include "game/upgrades/ManageItemUpgrade.h"

namespace game {

REGISTER_COMPONENT(PopupUpgrade);

namespace {

using namespace GameSetting;

/// There the map starts the tutorial, from the level screen.
constexpr int kGuidedLevel = 3;

bool IsOnMap() { return UIMapHandle::Instance && GameSetting::STATUSGAME == STATUSGAME::SceneMap; }

}  // namespace

void PopupUpgrade::OnEnabled() {
  Instance = this;
  if (IsOnMap()) {
    EventDispatcher::Dispatch(EventName::HideNavi);
    MyFirebaseTracking::SetCurrentRes(IDRestaurant);
  }
  UIController::InitMiniTopbar(true, true, false, false);
  AudioManage::PauseMusic();
  Signals().mapAmbienceHeld(true);
  PlayAllAudio();
}

void PopupUpgrade::OnStarted() {
  AudioUpgrade->volume = VolumeUpgrade;
  AudioUpgrade->Play();
  Input::SetMultiTouch(false);
  if (IDRestaurant > GameConstan::IDRes1) CheckLoadBundleRes(IDRestaurant);
  // The cards must exist before a tab is chosen, since `ShowTab` reads their lists to place the
  // mark.
  items->Fill(IDRestaurant);
  CheckshowTab();
}

// Undoes the music pause and the hold on the map's ambience that `OnEnabled` made.
void PopupUpgrade::OnDisabled() {
  if (Instance == this) Instance = nullptr;
  AudioManage::UnPauseMusic();
  Signals().mapAmbienceHeld(false);
}

void PopupUpgrade::CheckshowTab() {
  const std::vector<UpgradeOffer> offers = UpgradeOffer::AllOf(IDRestaurant);
  // Opens the tab that holds the recommended offer, or the first offer if none is recommended.
  // Without offers no tab is chosen.
  if (!offers.empty()) ShowTab(offers[UpgradeOffer::Recommended(offers).value_or(0)].IsInCookTab());
}

void PopupUpgrade::ShowTab(bool isCook) {
  AudioManage::PlayButtonNormalClick();
  isTabCook = isCook;
  DressTab(*tabCook, isCook);
  DressTab(*tabCarrot, !isCook);
  items->ShowTab(isCook);
  CheckRecomend();
  // Quick changes of tab share one pending routine, so the tutorial isn't started twice over.
  if (!tutorial.IsRunning()) tutorial = StartRoutine(OfferTutorial());
}

void PopupUpgrade::DressTab(Button& tab, bool isChosen) {
  constexpr float kSeconds = 0.3f;
  constexpr float kRestingScale = 0.8f;
  // The chosen tab can't be pressed again, which would replay the click and the tab's set-up.
  tab.interactable = !isChosen;
  // Pink like the title it sits under: gold is for what costs.
  tab.GetNode().GetInChildren<Image>()->SetSprite(isChosen ? "ui/square-pink" : "ui/square-blue");
  Tween(tab).Scale(isChosen ? 1 : kRestingScale, kSeconds);
}

Ref<ItemUpgradeBase> PopupUpgrade::RecommendedItem() const {
  const auto& shown = isTabCook ? items->LstItemTabCook : items->LstItemTabCarrot;
  // An empty tab leaves `index` at 0, which is already past the end, so the result is null.
  return index < std::ssize(shown) ? shown[index] : nullptr;
}

void PopupUpgrade::CheckRecomend() {
  const auto& shown = isTabCook ? items->LstItemTabCook : items->LstItemTabCarrot;
  std::vector<UpgradeOffer> offers;
  for (const auto& item : shown) offers.push_back(item->Offer());
  index = UpgradeOffer::Recommended(offers).value_or(0);
  for (int at = 0; at < std::ssize(shown); ++at) {
    // `index` falls back to 0 when nothing is recommended, so the mark also needs an offer that
    // can be bought.
    shown[at]->ObjRecomemend->SetActive(at == index && offers[at].CanBuy());
  }
}

Routine PopupUpgrade::OfferTutorial() {
  co_await Seconds(0.3f);
  if (HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE) || GameData::OnGetLevel() == kGuidedLevel)
    co_return;
  // Covers the half second before the tutorial starts, then is lifted so that the lesson can take
  // input.
  blocker->SetActive(true);
  co_await Seconds(0.5f);
  blocker->SetActive(false);
  Lessons::Start(TypeMoreTutorial::TutorialUpgrade);
}

Routine PopupUpgrade::PlayRecommend(int IDItem) {
  co_await NextFrame();
  // The card reloads its offer here, and `CheckRecomend` reads the cards' offers, so the mark has
  // to be worked out after this.
  if (const auto item = items->Find(IDItem)) item->OnUpgradeSuccess();
  co_await Seconds(0.5f);
  CheckRecomend();
}

void PopupUpgrade::OnClickCloseInfo() {
  AudioManage::PlayButtonClose();
  Info->SetActive(false);
}

void PopupUpgrade::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  // A click while the popup isn't live still sounds, but goes no further, so the steps below
  // aren't run twice.
  if (!IsLive()) return;
  EventDispatcher::Dispatch(EventName::TriggerUpgrade, true);
  if (const Ref<LevelScreenOpen> card = Signals().levelScreen) card->ShowContent();
  // Copied before hiding, so that the last step goes by the value at the time of the click.
  const bool wasWon = isGamewin;
  HidePopup();
  if (const Ref<LevelExit> level = Signals().levelExit; wasWon && level) level->MoveOnAfterWin();
}

void PopupUpgrade::HidePopup() {
  Hide();
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (!IsOnMap()) return;
  UIMapHandle::Instance->CheckShowAchievement();
  // The navigation hidden in `OnEnabled` returns only if no level screen is there.
  if (!Signals().levelScreen) EventDispatcher::Dispatch(EventName::ShowNavi);
  // Reading the flag resets it, so opening from the icon affects one closing only. Otherwise the
  // level screen is shown again.
  if (!std::exchange(InitFromIconMap, false)) UIMapHandle::Instance->ReshowLevelSceen();
}

void PopupUpgrade::ShowSample() {
  IDWorldMap = IDRestaurant = 1;
  GameData::OnSetLevelUnlock(IDWorldMap, kGuidedLevel);
}

}  // namespace game
