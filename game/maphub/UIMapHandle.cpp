/*
 * Greets the player on the map and decoration scenes through a chain of coroutines, and handles
 * changes of world, the resort, the shop and the offline notice. OnStarted launches Greet, which
 * waits until nothing is in the way and then starts a tutorial or goes on to InitAutoShowPopup.
 * That tries the daily bonus, an offer, the achievement notice, the season pass and the next
 * level, in this order. A bonus or offer that opens ends the round, and RunAutoShowPopup begins
 * another. LstpopupInited is the common test for whether a popup blocks the way.
 */
#include "game/maphub/UIMapHandle.h"
#include "game/data/save/OfferMarks.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Social.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/events/AchievementProgress.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/entry/MapTutorials.h"
#include "game/maphub/entry/Visits.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/ads/AllAdsController.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/startup/covers/SceneSwitch.h"
#include "game/startup/download/DownloadBundleMap.h"
#include "game/startup/offline/UINoInternetHandle.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

using namespace GameSetting;

constexpr float kInterstitialDelay = 1;
/// Long enough for the cover to lift, or for one popup to hand over to the next.
constexpr float kBreathSeconds = 0.5f;
constexpr int kFirstOfferLevel = 10;
constexpr int kResortScenes[] = {kDecorationScene1, kDecorationScene2};

DataManager& Save() { return DataManager::GetInstance(); }
bool IsOnMap() { return GameSetting::STATUSGAME == game::STATUSGAME::SceneMap; }

/// These lie over the map without asking anything of the player.
bool IsPassive(NamePopups kind) {
  using enum NamePopups;
  // Because LstpopupInited leaves these out, an open season pass does not hold up UntilAtRest.
  // Code that must wait for it asks for SeasonPassControl by name.
  return kind == MiniTopbar || kind == ParentAchieItems || kind == ParentEffect ||
         kind == SeasonPassControl;
}

// A missing level map counts as not busy, so a scene without one can still come to rest.
bool IsAtRest() {
  const Ref<LevelMap> map = Signals().levelMap;
  const bool mapIsBusy = map && map->IsBusy();
  return !mapIsBusy && !Lessons::isTutorial && UIMapHandle::LstpopupInited().empty();
}

// Past its season the pass is neither shown nor sold, whatever it last reached.
bool IsSeasonPassDue() {
  return PointSeasonPass::isUnlockNextLevel && GameData::OnGetLevel(1) >= LEVEL_UNLOCK_SSP &&
         UIController::kSeasonPass.Exists() && !SeasonPassRules::IsPastSeason();
}

// False both when there is nothing to open and when opening gives nothing back, so the caller can
// go on to its next choice.
bool TryOpen(Opening opening) { return opening.Exists() && opening(); }

}  // namespace

REGISTER_COMPONENT(UIMapHandle);

void UIMapHandle::OnCreated() {
  using EventDispatcher::AddListener;
  Instance = this;
  OfflineNotice::Current() = {this, Lifetime()};
  CoveredMap::Current() = {this, Lifetime()};
  Signals().mapHub = {this, Lifetime()};
  // The flag is static and can outlive this object. Left true by an earlier scene, it would keep
  // OpenAchievementNotice from opening anything here.
  InitPopupAchie = false;
  AddListener(EventName::SwitchScene, this, &UIMapHandle::ReLoadCanvas);
  AddListener(EventName::DestroyPopup, this, &UIMapHandle::RefrestListPopupInited);
  AddListener(EventName::ClickBtnResort, this, &UIMapHandle::EnterResort);
  AddListener(EventName::ClickBtnSpin, this, [] {
    AudioManage::PlayButtonClick();
    UIController::InitPopupSpinWheel();
  });
  AddListener(EventName::clickBtnSocial, this, [] {
    if (DataLoginUtils::SyncUserId() == 0) return;  // Teams are kept by the server's user id.
    ConnectDB::LoadDataCreateTeam();
    UIController::InitPopupUISocial();
  });
  Save().GetDataAchievement().onScoreAdded.Add(this, [this] { CheckDataAchie(); });
}

void UIMapHandle::OnStarted() {
  After(kInterstitialDelay, [this] { LoadAndShowAds(); });
  // The gift has already been granted at this point, and the popup only shows it.
  if (const RewardList gift = Visits::GrantWelcomeBack(); !gift.empty()) {
    UIController::InitWelcomeBack.Open<WelcomeBack>()->Fill(gift);
  }
  ReLoadCanvas();
  if (DataLoginUtils::SyncUserId() > 0) Signals().mailCountDue();
  StartRoutine(Greet());
}

void UIMapHandle::RunAutoShowPopup() {
  // Set before the new round starts, so that a Greet still waiting in UntilAtRest finds it and
  // stops instead of running a second round.
  greetedMeanwhile = true;
  StartRoutine(InitAutoShowPopup());
}

// Runs at the start and on each SwitchScene event. The day rolls over first, so that the daily
// task badge is worked out after the change of day.
void UIMapHandle::ReLoadCanvas() {
  DailyTaskDay::RollOverIfDue();
  if (ButtonMap::Instance) ButtonMap::Instance->CheckShowNoticeDailyTask();
  CheckDataAchie();
  isShowPopupBoost = 0;
}

Routine UIMapHandle::Greet() {
  co_await UntilAtRest();
  // Until the first level's tutorial is done, the player gets no tutorial, bonus or offer from
  // here.
  if (!HasTutorial(LevelTutorialKey(1, 1))) co_return;
  if (!IsOnMap()) {
    if (IDWorldMap == 1) Lessons::Start(TypeMoreTutorial::TutorialDecorate);
    co_return;
  }
  // If the lesson that is due cannot start, the greeting goes on to the popups instead of ending.
  const auto tutorial = MapTutorials::Due();
  if (tutorial && !isStoptus && Lessons::Start(*tutorial)) co_return;
  // An offer that opened over the map and closed while the greeting waited has gone on with it
  // already: a second round would open the next level's screen again once she closed it.
  if (greetedMeanwhile) co_return;
  co_await InitAutoShowPopup();
}

// Waits half a second before the first look, even if all is quiet, and then looks again every half
// second. That first wait also gives a popup that was only just asked for time to appear.
Routine UIMapHandle::UntilAtRest() {
  do {
    co_await Seconds(kBreathSeconds);
  } while (!IsAtRest());
}

Routine UIMapHandle::InitAutoShowPopup() {
  // Cleared at once, even if the round ends at the daily bonus. The round that follows the bonus
  // therefore no longer counts as just launched and may go on to the season pass and the next
  // level.
  const bool justLaunched = std::exchange(isFirstTimeLoginGame, false);
  // The calendar and the offers lead on to the next level themselves.
  if (Visits::IsDailyBonusDue() && TryOpen(UIController::InitDailyBonus)) co_return;
  if (ShowOffer()) co_return;

  // CheckShowAchievement opens its notice through a zero-delay timer, so the notice is not there
  // yet when it returns. The half second at the start of UntilAtRest covers that gap.
  if (!isShowAchie && CheckShowAchievement()) co_await UntilAtRest();
  if (justLaunched) co_return;  // Someone who has only just arrived gets to see the town first.
  if (IsSeasonPassDue()) {
    UIController::InitSSP();
    // UntilAtRest would not do here, since the pass is passive and missing from its list. Without
    // this wait the level screen would open over the pass.
    co_await Until([] { return !PopupBase::IsOpen(NamePopups::SeasonPassControl); });
  }
  if (const Ref<LevelMap> map = Signals().levelMap) map->CheckSomeStepOrAutoSelectLevel();
}

/// Once for each launch but the first.
bool UIMapHandle::ShowOffer() {
  if (isShowAchie || Prefs::GetInt(PlayerPrefKey::OPEN_OFFER) <= 1) return false;
  // Put back to 1 before the internet and level checks, so a launch that fails them has used up
  // its offer. A stored 2 becomes 1, and further calls stop at the test above until the number is
  // raised again.
  Prefs::SetInt(PlayerPrefKey::OPEN_OFFER, 1);
  if (!GameConstan::HasInternet() || !GameData::CheckUnlockLevel(kFirstOfferLevel)) return false;
  return TryOpen(Save().GetDataCurrency().FPE_CLAIM == "1" ? UIController::InitPopupLimitedOffer
                                                           : UIController::InitFirstPurchaseEvent);
}

Routine UIMapHandle::ShowTut(TypeMoreTutorial type) {
  // A popup that asks for a tutorial is what the tutorial is about, so only other tutorials count.
  co_await Seconds(kBreathSeconds);
  co_await Until([] { return !Lessons::isTutorial; });
  // Read after both waits, so a stop that is set in the meantime still counts.
  if (!isStoptus) Lessons::Start(type);
}

void UIMapHandle::CheckDataAchie() {
  const bool claimable = AchievementProgress::Check();
  if (ButtonMap::Instance) ButtonMap::Instance->SetNumAchievement(claimable);
}

// True means that a notice is waiting, not that it will open: it stays closed if a tutorial holds
// it back or the season pass is due. ShowAchieNotice is not cleared here.
bool UIMapHandle::CheckShowAchievement() {
  if (!Save().GetDataAchievement().ShowAchieNotice) return false;
  if (!MapTutorials::HoldBackNotices() && !IsSeasonPassDue()) {
    After(0, [this] { OpenAchievementNotice(); });
  }
  return true;
}

void UIMapHandle::OpenAchievementNotice() {
  // The timer runs this later than the request, so the scene and the flag are tested again. The
  // flags are set before opening, so a second request finds them; `isShowAchie` also keeps
  // ShowOffer from opening an offer.
  if (InitPopupAchie || !IsOnMap() || !UIController::InitNotiAchievement.Exists()) return;
  InitPopupAchie = isShowAchie = true;
  UIController::InitNotiAchievement();
}

bool UIMapHandle::IsDownloading() { return static_cast<bool>(DownloadBundleMap::Instance); }

std::vector<Ref<PopupBase>> UIMapHandle::LstpopupInited() {
  auto popups = Scenes::FindAll<PopupBase>();
  std::erase_if(popups, [](const auto& popup) { return IsPassive(popup->GetNamePopup()); });
  // A stable sort, so popups of equal priority stay in the order in which they were found.
  std::ranges::stable_sort(popups, {}, [](const auto& popup) { return popup->GetPriority(); });
  return popups;
}

/// However the last popup went, the bars must not stay away.
void UIMapHandle::RefrestListPopupInited() {
  // The season pass is not in the list, yet the bars stay away for as long as it is open.
  if (LstpopupInited().empty() && !PopupBase::IsOpen(NamePopups::SeasonPassControl)) {
    EventDispatcher::Dispatch(EventName::ShowNavi);
  }
}

// Makes a world the current one. The settings, the saved choice and the stars are brought up to
// date first, because the scene is loaded only if it is not the active one.
void UIMapHandle::LoadingMap(int IDMap) {
  IDWorldMap = IDMap;
  Prefs::SetInt("WorldMap", IDMap);
  const bool isSecond = IDMap == GameConstan::id_map2;
  maxLevelWorld = isSecond ? GameData::TOTAL_LEVEL_WORLD2 : GameData::TOTAL_LEVEL_WORLD1;
  if (isSecond) {
    StoredText& firstVisit = Save().GetDataWorld(IDMap).FIRSTPLAYMAP2;
    // Stamped once: a later visit finds the text filled and keeps the first time.
    if (firstVisit.empty()) firstVisit = WallClock::UtcNow().ToString();
    LoadBundleMap2();
  }
  ConnectDB::InitStar();
  // World ids double as scene indexes here. Asking for the world that is already open refreshes
  // the values above but loads nothing.
  if (Scenes::ActiveIndex() == IDMap) return;
  SetlevelKey();
  UIController::Instance->isLoadMapDone = false;
  // The second world's cover is put up by whoever has seen to its download.
  if (!isSecond) UIController::LoadingMap(IDMap);
}

void UIMapHandle::EnterResort(std::optional<ResortChoice> choice) {
  if (!GameData::CheckUnlockLevel(LEVEL_UNLOCK_DECORATE)) {
    UIController::InitPopupDecoInfo();
  } else if (choice && choice->flag && (choice->area == 1 || choice->area == 2)) {
    // Area 1 takes the first entry of kResortScenes and area 2 the second. Another area would
    // index past the array, so the condition above lets none through. The current world is noted
    // before the scene changes.
    IDMapBeforeSpinWhell = IDWorldMap;
    LoadingNew::Instance->LoadingData(kResortScenes[choice->area - 1]);
  }
}

void UIMapHandle::LoadAndShowAds() {
  if (ADS_COUNTRY != 1 || OfferMarks::IsBought(PlayerPrefKey::BUY_STARTER_PACK)) return;
  // Any text in NoAds is enough to keep the interstitial away.
  if (!Save().GetDataCurrency().NoAds.empty()) return;
  AllAdsController::ShowInterstitial("MapHandle");
  OnLogEvent("Ads Loading", 1);
}

void UIMapHandle::OnShowShop(int tabIAP) {
  if (UIController::kShop.Exists()) UIController::InitPopupShop(tabIAP, /*offEF=*/true);
}

void UIMapHandle::OnInitUINoInternet(bool isFPE) {
  const auto notice = Opening{UINoInternetHandle::kTemplate}.Open<UINoInternetHandle>();
  if (notice) {
    notice->isFPE = isFPE;
    // Links and videos open it too, so it must not speak of a download.
    notice->GetNode().Find("txtContent")->Require<TextStyle>().SetTerm("EventNoInternet");
  }
  // Sent whether or not the notice could be opened.
  Signals().mapOfflineNoticeShown();
}

void UIMapHandle::ClickConnectFB() {
  AudioManage::PlayButtonClick();
  // The click is heard before this test, so a repeated press makes a sound but opens nothing.
  if (GameSetting::isClickShowPopupFB) return;
  GameSetting::isClickShowPopupFB = true;
  EventDispatcher::Dispatch(EventName::HideNavi);
  ShowPopupFB();
}

void UIMapHandle::ShowPopupFB() {
  ConnectDB::LoadRewardLoginFB();
  UIController::InitPopupFaceBook();
}

void UIMapHandle::ReshowLevelSceen() {
  const Ref<LevelMap> map = Signals().levelMap;
  // Level 0 stands for no level to show again.
  if (NumLastLevelShow != 0 && map) map->ReShowLevel(NumLastLevelShow);
}

}  // namespace game
