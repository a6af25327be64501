/*
 * Plays the game from screen to screen until a given goal is reached. PlayUntil keeps asking what
 * is up now: a tutorial goes to Learn, anything else to Step, which cooks, answers a popup or
 * walks the map. A pass does little and leaves the rest to the next look, so a tap that could not
 * be made is simply tried again. The errand chosen on a level's screen is kept until LeaveResult
 * writes it into the diary, and only a longer diary renews the patience.
 */
#include "tools/drive/bot/Traveller.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/events/SeasonPassControl.h"
#include "game/map/Gates.h"
#include "game/map/ManageLevel.h"
#include "game/map/MapSite.h"
#include "game/map/ObjectMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/startup/download/Archive.h"
#include "game/startup/download/DownloadHandle.h"
#include "game/store/FirstPurchaseController.h"
#include "game/store/IAPLimitedOffer.h"
#include "game/store/RestaurantOffers.h"
#include "game/store/ShopAI.h"
#include "game/store/ShopController.h"
#include "game/tutorials/TutorialManage.h"
#include "game/upgrades/PopupUpgrade.h"
#include "tools/drive/bot/Pupil.h"

namespace tools {
namespace {

using namespace game;
using namespace GameSetting;

/// Long enough for the map to open the next popup by itself.
constexpr float kLookSeconds = 1;
constexpr float kReadSeconds = 0.7f;
// In seconds, so half an hour. It limits both the time between two diary entries and a single call
// of CookUntil.
constexpr float kPatienceSeconds = 30 * 60;

/// What leads on from any other screen, the most forward first. None of them costs anything.
constexpr const char* kWaysOn[] = {
    "btnCloseAd",         "btnTaptocontinue", "btnClaim",        "btnBox", "btnUnlock", "btnGo",
    "FindKey/btnFindKey", "btnNoThanks",      "World2/btnEnter", "btnOk",  "btnReload",
};
/// Where "OK" would spend a boost.
constexpr const char* kOffers[] = {"NeedBuyCus", "NeedBuyTime", "UIChance"};

bool IsCooking() { return !IsLevelOver() && !isOnPause; }

/// The journey buys nothing with money, so it turns every offer down.
bool IsSelling() {
  const Ref<FirstPurchaseController> gift = FirstPurchaseController::Instance;
  const Ref<SeasonPassControl> pass = SeasonPassControl::Instance;  // It sells the premium pass.
  return (gift && gift->GetNode().IsActive()) || (pass && pass->GetNode().IsActive()) ||
         IAPLimitedOffer::instance || ShopController::Instance || ShopAI::Instance ||
         IAPManagerStarterPack::instance || UISpecialOfferHandle::Instance ||
         IAPManagerMegaPack::Instance;
}

bool IsMapFree() {
  return ManageLevel::Instance && !ManageLevel::Instance->IsBusy() && !IsBeingTaught() &&
         UIMapHandle::LstpopupInited().empty();
}

}  // namespace

void Traveller::PlayUntil(const std::function<bool()>& hasArrived) {
  Time::Deadline patience{kPatienceSeconds, true};
  while (!hasArrived()) {
    // Taps alone do not count as progress: a loop of popups that never finishes a level ends here
    // too.
    if (patience.HasPassed()) throw std::runtime_error{"found no way on"};
    const size_t played = diary.size();
    IsBeingTaught() ? Learn() : Step();
    if (diary.size() > played) patience = Time::Deadline{kPatienceSeconds, true};
  }
}

void Traveller::Learn() {
  // Returning after a second lets PlayUntil look again, as the tutorial may have ended.
  // FollowTutorials would wait much longer and then throw.
  if (!driver.WaitFor([] { return AskedSpot().has_value(); }, kLookSeconds)) return;
  driver.Wait(kReadSeconds);
  if (beforeTap) beforeTap(TutorialManage::Instance->GetNode());
  // With a limit of one it taps once, then stays until the overlay asks for the next tap or the
  // tutorial is over.
  FollowTutorials(driver, 1);
}

void Traveller::Step() {
  const auto isInterrupted = [] { return IsBeingTaught() || !IsCooking(); };
  if (IsCooking()) {
    CookUntil(driver, isInterrupted, kPatienceSeconds, skill);
    return;
  }
  if (driver.WaitFor([] { return IsBeingTaught() || IsCooking(); }, kLookSeconds)) return;
  if (AnswerScreen()) return;
  // The map is tapped only if it has stayed free for the whole second. A popup that opens after
  // half a second ends the wait, and the next Step answers it.
  if (!driver.WaitFor([] { return !IsMapFree(); }, kLookSeconds)) WalkTheMap();
}

bool Traveller::TapIfTappable(std::string_view button) {
  if (!IsInFront(button)) return false;
  // The pause gives a tutorial the chance to start, and the button may go meanwhile, hence the
  // second look. False means that nothing was tapped, so callers can chain attempts with ||.
  if (driver.WaitFor(IsBeingTaught, kReadSeconds) || !IsInFront(button)) return false;
  if (beforeTap) beforeTap(*driver.Get(button).node);
  driver.Tap(button);
  return true;
}

bool Traveller::IsInFront(std::string_view button) const {
  const std::optional<Shown> shown = driver.Find(button);
  return shown && shown->IsTappable();
}

// The branches go from the most specific screen to the least. All but the last return true even if
// their tap failed, which keeps Step off the map while such a screen is up; the last returns true
// only if it tapped something.
bool Traveller::AnswerScreen() {
  if (IsInFront("btnTaptpContinue")) {
    LeaveResult("btnTaptpContinue", true);
  } else if (IsInFront("GameLose/btnClose")) {
    LeaveResult("GameLose/btnClose", false);
  } else if (IsInFront("btnPlay")) {
    ConsiderLevel();
  } else if (PopupUpgrade::Instance) {
    Shop();
  } else if (IsInFront("PopupHeart/btnClose")) {
    WaitForHeart();
  } else if (IsSelling()) {
    // The help page's button is tried first, and || stops after one tap.
    TapIfTappable("btnCloseHelp") || TapIfTappable("btnClose");
  } else {
    const auto tap = [&](std::string_view button) { return TapIfTappable(button); };
    const bool isOffer = std::ranges::any_of(kOffers, [&](auto o) { return driver.IsShown(o); });
    // The journey builds nothing in the resort: a tutorial that led there is the only way in.
    return std::ranges::any_of(kWaysOn, tap) || (!isOffer && tap("btnOK")) ||
           (DownloadHandle::CheckStateDownload() && tap("btnClose")) || tap("btnBackMap");
  }
  return true;
}

void Traveller::LeaveResult(std::string_view button, bool won) {
  // A tutorial may have chosen the level.
  if (errand.stage.world != IDWorldMap || errand.stage.level != Num_Levels) {
    // Whatever else the old errand held is dropped, since it belonged to another level.
    errand = {{IDWorldMap, Num_Levels}};
  }
  // The entry depends on the tap. If a tutorial cuts in, the result is still up on a later pass
  // and is written then, not twice.
  if (TapIfTappable(button)) diary.push_back({errand, won});
}

void Traveller::ConsiderLevel() {
  errand = NextErrand(WantsCards());
  const std::optional<UpgradeOffer> needed = NeededUpgrade(errand.stage);
  if (Num_Levels != errand.stage.level) {
    // Another level's screen is closed, so that WalkTheMap can go to the right one.
    TapIfTappable("btnClose");
  } else {
    // An upgrade that is needed but too dear does not stop the journey: the level is played
    // without it.
    TapIfTappable(needed && CanAfford(*needed) ? "btnUpgrade" : "btnPlay");
  }
}

void Traveller::Shop() {
  const std::optional<UpgradeOffer> needed = NeededUpgrade(DueStage());
  if (!needed || !CanAfford(*needed) || needed->entry->item.restaurant != IDRestaurant) {
    // Buying takes several passes, worked backwards from the last step. For item 7 with nothing
    // open yet, the first pass taps the tab, the next "item7" and the next the upgrade button in
    // Info.
    TapIfTappable("btnClose");
  } else if (!TapIfTappable("Info/btnUpgrade") &&
             !TapIfTappable(fmt::format("item{}", needed->entry->item.id))) {
    TapIfTappable(needed->IsInCookTab() ? "tabCook" : "tabCarrot");
  }
}

void Traveller::WaitForHeart() {
  TapIfTappable("PopupHeart/btnClose");
  driver.SetBackground(true);
  driver.LetTimePass(GameConstan::timeCoutHeart);
  driver.SetBackground(false);
}

// Without a wantsCards callback the answer is no.
bool Traveller::WantsCards() const { return wantsCards && wantsCards(); }

void Traveller::WalkTheMap() {
  if (IDWorldMap == GameConstan::id_map1 && Gates::IsWorldComplete(IDWorldMap)) {
    // This opens the choice of worlds, where AnswerScreen finds "World2/btnEnter" among kWaysOn.
    TapIfTappable("btnWorlds");
    return;
  }
  const ObjectMap& map = *ObjectMap::Instance;
  // A gate that can be opened comes before any level, and Next() is dereferenced only once
  // CanOpen() has said yes.
  if (Gates::CanOpen()) return TapOnMap(*map.GetLevelOnMap(*Gates::Next()));

  const StageId stage = NextErrand(WantsCards()).stage;
  const int restaurant = RestaurantOfLevel(stage.world, stage.level);
  // Restaurants below IDRes5 never count as missing. For the others the download button is tapped
  // in place of the level until the archive is current.
  const bool isMissing =
      restaurant >= GameConstan::IDRes5 && !Archive::Restaurant(restaurant).IsCurrent();
  TapOnMap(isMissing ? map.SiteOf(restaurant)->DownloadButton() : *map.GetLevelOnMap(stage.level));
}

/// What is out of reach is first dragged towards the middle of the window.
void Traveller::TapOnMap(const Node& target) {
  const Vec2 spot = Camera::WorldToScreen(target.WorldPosition());
  const Rect window = Screen::Viewport();
  const Node* hit = window.Contains(spot) ? Input::NodeAt(spot) : nullptr;
  // Being inside the window is not enough: if something else lies over the target, the tap would
  // hit that instead.
  if (hit && hit->IsInside(target)) {
    if (beforeTap) beforeTap(target);
    driver.Tap(spot);
    return;
  }
  const Vec2 middle = window.Centre();
  const float reach = middle.x / 2;
  // The drag is level and at most half of middle.x long. With the middle at 500 and the target at
  // 1300, -800 is cut to -250, so a far target takes several passes.
  driver.Drag(middle, middle + Vec2{std::clamp(middle.x - spot.x, -reach, reach), 0}, kLookSeconds);
}

}  // namespace tools
