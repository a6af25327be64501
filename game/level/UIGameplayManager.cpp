/*
 * Builds the level's restaurant, keeps it scaled to the screen and opens the level's popups. Most
 * popups have a slot: Prepare fills it with an inactive popup and Show raises and activates that,
 * so content can be set between the two. After a result, CheckShowWelcomePack either opens an
 * offer that is due or goes back to the map through Loading. Other code reaches this object
 * through Instance and the levelExit signal, which are set while it is enabled.
 */
#include "game/level/UIGameplayManager.h"

#include "engine/base/Problems.h"
#include "engine/scene/Camera.h"
#include "game/core/GameConstan.h"
#include "game/core/Lessons.h"
#include "game/core/setting/BundleCheck.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Screens.h"
#include "game/level/WelcomeOffers.h"
#include "game/level/offers/UIChanceHandle.h"
#include "game/level/pause/PopupPause.h"
#include "game/level/result/AfterWin.h"
#include "game/level/result/GameLost.h"
#include "game/level/result/GameWin.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/startup/download/Archive.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/audio/BackgroundPause.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"

namespace game {
namespace {

using namespace GameSetting;

/// The width that holds everything in a restaurant that the player needs, with a margin. The first
/// seat's guest reaches furthest out, to about 630 left of the middle, and must stand whole with
/// its order on a 4:3 tablet.
constexpr float kPlayWidth = 1300;

constexpr Opening kMegaPack{"UI/Gameplay/MegaPack"};

// The smaller of two limits wins. With `isSceneIPAD` the first is 0.75 for restaurants 3 and 5 and
// 0.8 for the others, and without it 1. The second comes from the canvas: a width of 1170 gives
// 1170 / 1300 = 0.9, and 910 gives 0.7, which then beats even 0.75.
float RestaurantScale() {
  const bool isWide = IDRestaurant == GameConstan::IDRes3 || IDRestaurant == GameConstan::IDRes5;
  const float onThisDevice = !isSceneIPAD ? 1 : isWide ? 0.75f : 0.8f;
  return std::min(onThisDevice, Screen::CanvasSize().x / kPlayWidth);
}

const Opening& OpeningOf(WelcomeOffers::Pack pack) {
  if (pack == WelcomeOffers::Pack::Starter) return UIController::InitWelcomePack;
  return pack == WelcomeOffers::Pack::Special ? UIController::InitSuperWelcomePack : kMegaPack;
}

}  // namespace

REGISTER_COMPONENT(UIGameplayManager);

namespace {

/// A downloaded restaurant is above all its scene, which the level is played in.
std::string SceneOf(int idRes) { return fmt::format("Restaurant{}", idRes); }

// SceneOf names the scene both here and in InitRestaurant, so a change to the naming reaches both.
const BundleNeeds kDownloadedScenes[] = {
    {"res5", fmt::format("templates/res5/{}.xml", SceneOf(GameConstan::IDRes5))},
    {"res6", fmt::format("templates/res6/{}.xml", SceneOf(GameConstan::IDRes6))},
    {"res7", fmt::format("templates/res7/{}.xml", SceneOf(GameConstan::IDRes7))},
};

}  // namespace

void UIGameplayManager::OnEnabled() {
  Instance = this;
  Signals().levelExit = {this, Lifetime()};
  // Coming back from the background opens the pause popup, but only in a started run that is not
  // already on pause, and not during a lesson.
  BackgroundPause::Resumed().Add(this, [this] {
    if (isStartGame && !isOnPause && !Lessons::isTutorial) onShowGamePause();
  });
  // A true result means the restaurant was built. After a failure, only restaurants from IDRes5 on
  // have a download to forget.
  if (Guard("Building the restaurant", [this] { InitRestaurant(); })) return;
  // The download is damaged or incomplete, so the map is to offer it again.
  if (IDRestaurant >= GameConstan::IDRes5) Archive::Restaurant(IDRestaurant).Forget();
}

void UIGameplayManager::OnDisabled() {
  BackgroundPause::Resumed().Remove(this);
  // Cleared only if still this object's, so that a successor enabled earlier keeps its place.
  if (Instance == this) Instance = nullptr;
  if (Signals().levelExit == this) Signals().levelExit = nullptr;
}

void UIGameplayManager::InitRestaurant() {
  const std::string name = SceneOf(IDRestaurant);
  if (IDRestaurant == GameConstan::IDRes1) {
    restaurant = Instantiate("Prefab/Restaurant/" + name, &*parent);
  } else if (std::ranges::count(GameConstan::lstIdRestaurant, IDRestaurant) > 0) {
    // The bundle has to be loaded before its object is read from `listObjRes`. An id that is not
    // in the list builds nothing and leaves `restaurant` empty, which LateUpdate allows for.
    CheckLoadBundleRes(IDRestaurant);
    restaurant = Instantiate(listObjRes[name], &*parent);
  }
  // Called directly so that the restaurant has its scale from the start and does not wait for the
  // frame's own update.
  LateUpdate();
}

void UIGameplayManager::LateUpdate() {
  scaleRes = RestaurantScale();  // A window can change its shape at any time.
  if (restaurant) restaurant->SetScale(scaleRes);
}

Node& UIGameplayManager::Prepare(Ref<Node>& slot, std::string_view name) {
  // A doomed node is still referenced but about to be destroyed; reusing it would show a popup
  // that then vanishes.
  if (!slot || slot->IsDoomed()) {
    slot = InstantiateInactive(fmt::format("UI/Gameplay/{}", name), &*canvasScaler);
  }
  return *slot;
}

Node& UIGameplayManager::Show(Ref<Node>& slot, std::string_view name) {
  Node& popup = Prepare(slot, name);
  // A popup that is already active is left alone: it is neither raised nor enabled a second time.
  if (!popup.IsActiveSelf()) {
    popup.BringToFront();
    popup.SetActive(true);
  }
  return popup;
}

void UIGameplayManager::onShowGamewin() { Show(uiGamewin, "GameWin"); }
void UIGameplayManager::onShowGameLose() { Show(uiGameLose, "GameLose"); }
void UIGameplayManager::onShowNMC() { Show(uiNeedMoreCus, "NeedBuyCus"); }
void UIGameplayManager::onShowNMT() { Show(uiNeedMoreTimes, "NeedBuyTime"); }
void UIGameplayManager::onShowRate() { Show(uiRate, "Rate"); }

void UIGameplayManager::MoveOnAfterWin() { game::MoveOnAfterWin(*this); }

void UIGameplayManager::OnInitNoInternet() { UIController::InitUINoInternetEvent(); }

void UIGameplayManager::onShowMegaPack() {
  // This pack opens through its slot and not through `kMegaPack`, which serves only to tell
  // whether the popup exists.
  if (kMegaPack.Exists()) Show(uiMegaPack, "MegaPack");
}

void UIGameplayManager::onShowGamePause() {
  Show(uiGamePause, "GamePause");
  isPauseGame = true;
}

void UIGameplayManager::onShowWarningPause() {
  // ShowWarning runs on each call, even if the popup was already open.
  Show(warningPause, "WarningPause").Require<PopupPause>().ShowWarning();
}

void UIGameplayManager::onShowWarningLose() {
  Show(warningLost, "WarningReply").Require<PopupPause>().ShowWarning();
}

void UIGameplayManager::onShowChance(LEVEL_TYPE type) {
  AudioManage::PalySoundOpen2nd();
  // The popup is fetched without being shown, so that a new or hidden one has its content before
  // it is activated.
  Node& popup = Prepare(uiChance, "UIChance");
  if (type != LEVEL_TYPE::NONE) popup.Require<UIChanceHandle>().OnSetContent(type);
  Show(uiChance, "UIChance");
}

void UIGameplayManager::initPopUpWarning(int idType, Node& anchor, std::string_view text,
                                         Vec2 endPos) {
  // The reference empties when the toast is destroyed. Until then further calls are dropped, not
  // queued.
  if (ObjectInit) return;
  UIController::InitPopupWarning(idType, anchor, text, endPos, 1);
  // The new toast is picked up through its Instance, so this has to follow the call that opens it.
  ObjectInit = UIWarningHandle::Instance->GetNode();
}

// Does nothing without a loading cover, or in a world other than 1 and 2.
void UIGameplayManager::Loading() {
  if (!LoadingNew::Instance) return;
  if (IDWorldMap == 1) LoadingNew::Instance->LoadingData(GameConstan::id_map1);
  if (IDWorldMap == 2) LoadingNew::Instance->LoadingData(GameConstan::id_map2);
}

void UIGameplayManager::CheckShowWelcomePack() {
  // TakeDue uses up the turn as it answers, so it must be asked once per result. An offer whose
  // popup does not exist is used up too, and the player goes to the map.
  const std::optional<WelcomeOffers::Pack> pack = WelcomeOffers::TakeDue();
  if (!pack || !OpeningOf(*pack).Exists()) return Loading();

  // The offer takes the place of the interstitial.
  if (uiGameLose) game::GameLost::isCanShowAdsInter = false;
  // A loss keeps its flag in a static and a win in its component. A slot is filled only if that
  // popup was made in this level.
  if (uiGamewin) uiGamewin->Require<GameWin>().CanWhatchAdsInter = false;
  if (pack == WelcomeOffers::Pack::Mega) {
    onShowMegaPack();
  } else {
    std::invoke(OpeningOf(*pack));
  }
  auto& steps = RewardIAP2020::UserinteractBuyIAPGamePlay;
  // Only an empty list gets this entry, so a record that was begun elsewhere keeps its first step.
  if (steps.empty()) steps.emplace_back("CheckShowWelcomePack");
}

}  // namespace game
