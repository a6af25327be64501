/*
 * Drives the shop popup from opening to closing: it borrows the top bar, shows one of three pages
 * and then returns the player to the screen that sent them. Enabling hides the map's navigation,
 * brings up the bar and arms a timer for the close button, while the three tab handlers all end in
 * ShowTab. Close runs HideShop and then HandBack, in that order, so that a screen reopened by
 * HandBack comes up after the shop has put its own things away. HandBack decides from flags shared
 * with the rest of the game, and it uses up most of them as it reads them.
 */
#include "game/store/ShopController.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/util/UIUtils.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/UIBoostInfo.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/maphub/UIMapHandle.h"
#include "game/maphub/cupcake/UICupcakePupup.h"
#include "game/maphub/hearts/PopupHeart.h"
#include "game/rewards/ConvertCoinToGem.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/EFPopupBtn.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"
#include "game/upgrades/InfoUpgrade.h"
#include "game/upgrades/PopupUpgrade.h"

namespace game {

REGISTER_COMPONENT(ShopController);

namespace {

using namespace GameSetting;

constexpr PrefValue<std::string> kDeadline{"COUNT_DOWN_TIMER_1"};
// Counted from the first start that finds no readable deadline; later starts read the stored one,
// so reopening the shop does not extend it.
constexpr double kDeadlineHours = 75;
// Compared with IAPAds_State in HandBack: while it is lower, closing the shop on the map may open
// the video offer.
constexpr PrefValue<int> kGemVideosWatched{"Num_IAPAds"};
constexpr int kGiftLevel = 25;  ///< Of the first world, before which the gift cards wait.
constexpr int kShopTutorialLevels[] = {10, 11};
/// The bar's show animation brings the close button; this is its latest moment if the bar was
/// already showing and has nothing to animate.
constexpr float kCloseButtonAtLatest = 0.5f;

constexpr char kTabOn[] = "ui/shop-tab-on", kTabOff[] = "ui/shop-tab-off";
const Color kChosenLabel = UIUtils::HexToColor("B86D37"),
            kOtherLabel = UIUtils::HexToColor("FFFFFF");

// True once the gift cards are available: in world 1, level 24 gives false and level 25 true, and
// in another world the level is not looked at.
bool GiftsWait() { return IDWorldMap != 1 || GameData::OnGetLevel(1) >= kGiftLevel; }

}  // namespace

void ShopController::OnCreated() {
  Instance = this;
  EventDispatcher::AddListener(EventName::animShowbtncloseShop, this,
                               &ShopController::ShowbtnClose);
  // Scaled to nothing rather than deactivated, because PopCloseButton brings the button in by
  // tweening this same scale.
  btnClose->SetScale(0);
}

void ShopController::OnEnabled() {
  if (GameSetting::STATUSGAME != game::STATUSGAME::SceneGamePlay)
    EventDispatcher::Dispatch(EventName::HideNavi);
  // A bar that already exists is reused, except in the decorating scene, which goes through
  // InitMiniTopbar even when there is one.
  if (MiniTopbar::Instance && GameSetting::STATUSGAME != game::STATUSGAME::SceneDecorate) {
    MiniTopbar::Instance->onShow(true, true, true, true);
  } else {
    UIController::InitMiniTopbar(true, true, true, true);
  }
  isShowShopDone = true;
  Instance = this;
  if (InfoUpgrade::Instance) InfoUpgrade::Instance->SetUIBlur(false);
  const int level = GameData::OnGetLevel(0);
  // The lesson starts only over the map, at level 10 or 11, and only until its tutorial key is
  // recorded.
  if (UIMapHandle::Instance && !HasTutorial(PlayerPrefKey::FREEBOOST_X2_COINS) &&
      std::ranges::count(kShopTutorialLevels, level)) {
    Lessons::Start(TypeMoreTutorial::TutorialShop);
  }
  CheckShowNotice();
  // Without this a shop opened over a bar that is already showing could never be closed.
  StartTimer("closeButton", kCloseButtonAtLatest, 0, [this] { ShowbtnClose(0); });
}

// A missing or malformed deadline takes the same path: a new one is made and stored at once, so
// that the next start parses it.
void ShopController::OnStarted() {
  const auto stored = TryParseExactFormat(kDeadline.Get());
  timeCount = stored ? *stored : WallClock::Now().AddHours(kDeadlineHours);
  if (!stored) kDeadline = ConvertTimeToString(timeCount);
}

void ShopController::OnDisabled() {
  // Instance is cleared only if it still points here; another shop that has since registered
  // itself keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
}

void ShopController::OnDestroyed() {
  EventDispatcher::RemoveListeners(this);
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  // With the upgrade popup still present and the bar not showing, the bar is given back to it.
  if (PopupUpgrade::Instance && bar && !bar->show) bar->GiveBack(true, true, false, false);
}

void ShopController::OnShowShop(int tab) {
  if (tab == TAB_IAP_BUNDLES) return OnClickBtnBundles();
  if (tab == TAB_IAP_GEM) return OnClickBtnGem();
  if (tab == TAB_IAP_BOOST) return OnClickBtnBoost();
}

void ShopController::Opened(int tab, bool offEF) {
  OnShowShop(tab);
  // Runs after the page was chosen. The entrance component may be absent from the page, hence the
  // check.
  auto* entrance = tabGem->Get<EFPopupBtn>();
  if (entrance && !offEF) entrance->SetEnabled(false);
}

void ShopController::OnClickBtnBundles() {
  AudioManage::PlayIapSound();
  ShowTab(TAB_IAP_BUNDLES);
}

void ShopController::OnClickBtnGem() {
  AudioManage::PlayIapSound();
  ShowTab(TAB_IAP_GEM);
}

void ShopController::OnClickBtnBoost() {
  AudioManage::PlayButtonNormalClick();
  AudioManage::PlayButtonClick();
  ShowTab(TAB_IAP_BOOST);
  // The gift cards' tutorial, on every visit until it is done; only where the cards are.
  if (DailyGift && GiftsWait() && !HasTutorial(PlayerPrefKey::TUTORIAL_DAILY_GIFT)) {
    Lessons::Start(TypeMoreTutorial::TutorialDailyWeeklyGift);
  }
}

// Redraws all three tabs on each call instead of only the two that change, so the result does not
// depend on which tab was open before. Callers pass one of the three TAB_IAP constants; another
// value would hide every page.
void ShopController::ShowTab(int tab) {
  const struct {
    int tab;
    Node& page;
    Node& button;
    TextStyle& label;
  } tabs[] = {{TAB_IAP_BUNDLES, *tabBundles, *btnBundles, *txtTabBundles},
              {TAB_IAP_GEM, *tabGem, *btnGem, *txtTabGem},
              {TAB_IAP_BOOST, *tabBoost, *btnBoost, *txtTabBoost}};
  for (const auto& each : tabs) {
    const bool chosen = each.tab == tab;
    each.page.SetActive(chosen);
    each.button.GetInChildren<Image>()->SetSprite(chosen ? kTabOn : kTabOff);
    each.label.ChangeStyleTextCustomize(chosen ? kChosenLabel : kOtherLabel,
                                        TYPE_OUTLINE_SHADOW::None);
    // The open tab's button stops responding, so tapping it cannot replay its sound or its lesson.
    each.button.Require<Button>().interactable = !chosen;
  }
  tabIAPHandle = tab;
}

void ShopController::CheckShowNotice() {
  // Only the presence of the keys counts, not their values. With one of the two gifts watched the
  // badge stays.
  const bool bothWatched = Prefs::HasKey("WATCH_DAILY_GIFT") && Prefs::HasKey("WATCH_WEEKLY_GIFT");
  Notice->SetActive(DailyGift && GiftsWait() && !bothWatched);
}

void ShopController::ShowbtnClose(float delay) {
  // Both the bar's event and the timer from OnEnabled arrive here. Whichever is first starts the
  // animation and the other returns, so two tweens never compete for the button's scale.
  if (std::exchange(closeButtonComing, true)) return;
  StartRoutine(PopCloseButton(delay));
}

// Overshoots to 1.1 and settles at 1, taking 0.3 seconds after the delay.
Routine ShopController::PopCloseButton(float delay) {
  co_await Seconds(delay);
  co_await Tween(btnClose).Scale(1.1f, 0.1f);
  co_await Seconds(0.1f);
  co_await Tween(btnClose).Scale(1, 0.1f);
}

// Asked twice during a close: before the navigation returns, and before the video offer opens over
// the map.
bool ShopController::IsAnotherPopupOfTheMapOpen() {
  return ConvertCoinToGem::Instance || UICupcakePupup::instance || PopupHeart::Instance ||
         Signals().dailyTasksScreen;
}

void ShopController::Close() {
  // The bonus panel is paying through the shop's bar; closing now would take the bar from under it.
  if (const Ref<BonusPanel> bonus = Signals().bonusPanel; bonus && bonus->IsCollecting()) return;
  AudioManage::PlayButtonClose();
  HideShop();
  HandBack();
}

void ShopController::HideShop() {
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (GameSetting::STATUSGAME == game::STATUSGAME::SceneMap && !IsAnotherPopupOfTheMapOpen()) {
    EventDispatcher::Dispatch(EventName::ShowNavi);
  }
  tabGem->SetActive(false);
  tabBoost->SetActive(false);
  if (InfoUpgrade::Instance) InfoUpgrade::Instance->SetUIBlur(true);
  EventDispatcher::Dispatch(EventName::UpdateBoostGameLost);
  Hide();
}

// Works from the most specific return to the most general. The first-purchase callback and the
// video offer each end it early, so the steps below them do not run on that close.
void ShopController::HandBack() {
  if (isShowPopupBoost != 0 && BoostGameplay::Instance && UIBoostInfo::Instance) {
    UIBoostInfo::Instance->ShowUIBoostInfo();
    UIBoostInfo::Instance->ShowInfoBoost(isShowPopupBoost);
  }
  const Ref<UIGameplayManager> level = UIGameplayManager::Instance;
  // One request is served per close, customers before timer before chance. If isNeedCus and
  // isNeedTimer are both set, this close clears only isNeedCus and the timer's turn comes at the
  // next. A flag is used up even when no level is there to show its screen.
  if (isNeedCus || isNeedTimer || isNeedBoostChance) {
    const bool customers = std::exchange(isNeedCus, false);
    const bool timer = !customers && std::exchange(isNeedTimer, false);
    const bool chance = !customers && !timer && std::exchange(isNeedBoostChance, false);
    if (level && customers) level->onShowNMC();
    if (level && timer) level->onShowNMT();
    if (level && chance) level->onShowChance(LEVEL_TYPE::NONE);
  } else if (std::exchange(isUpgrade, false)) {
    UIController::OnShowUpgrade();
  }
  // The first-purchase popup that sent the player here comes back before anything else.
  if (const Action back = std::exchange(backToFirstPurchase, {})) return back();
  const bool onTheMap = GameSetting::STATUSGAME == game::STATUSGAME::SceneMap;
  // After a booster purchase the offer is skipped, so that the level screen below can open
  // instead.
  if (kGemVideosWatched.Get() < IAPAds_State && !isBuyBosster && onTheMap &&
      !IsAnotherPopupOfTheMapOpen() && UIMapHandle::Instance) {
    UIController::InitIAPAds();
    return;
  }
  if (std::exchange(isBuyBosster, false)) UIController::InitLevelScreen();
  if (!PopupUpgrade::Instance && onTheMap && UIMapHandle::Instance) {
    UIMapHandle::Instance->CheckShowAchievement();
  }
  // The flag is only read here, not cleared: a lost level shows its lose screen again after each
  // visit to the shop.
  if (isGameLose && level) level->onShowGameLose();
}

}  // namespace game
