/*
 * Turns a level's table row into guests, plates and overlay cues, and plays them in order.
 * InitStep looks the row up and queues a run; when its turn comes, Play sets the opening scene and
 * hands the steps one by one to PlayStep. That shows the step's cue through Show, and
 * SetActionCallback then does what the tap stood for, because the overlay kept the tap from the
 * game. The level's key is both the run's name and its completion flag, set after a step with
 * isFinish 1 and a nonzero idClick.
 */
#include "game/tutorials/BaseTutorial.h"

#include "engine/text/Phrase.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/level/GameManage.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

using namespace GameSetting;

/// The values of `idClick`. The others, up to 9, only move on.
enum Deed {
  kTapStation = 1,
  kServePlate = 2,
  kServeDrink = 4,
  kUseBoost10 = 5,
  kUseBoost5 = 6,
  kUseBoost4 = 9,
};

constexpr float kOpeningSeconds = 0.2f;
/// The overlay stays away this long after a guest is served, so that the player sees it happen.
constexpr float kWatchSeconds = 1.3f;

ItemClickBase& DrinkMachine() { return *ManageRestarant::Instance->LstItemClick[0]; }
ItemClickBase& FirstCooker() { return *ManageRestarant::Instance->LstItemClick[1]; }

void SetCus(const StepTutorialLevel& step) {
  const int wanted[kSeatCount] = {step.indexCus1, step.indexCus2, step.indexCus3, step.indexCus4};
  GameManage& level = *GameManage::Instance;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // The lock keeps a later step that names the same seat from creating a second guest there.
    if (wanted[seat] != 1 || level.lstBar[seat]->IsLock) continue;
    level.CreateCustomerTus2(seat);
    level.lstBar[seat]->IsLock = true;
    level.SetCusnumTopbar();
  }
}

void SetFood(const StepTutorialLevel& step) {
  const auto& plates = ManageRestarant::Instance->lstStorage;
  // An id of 0 leaves that plate as it is.
  if (step.idFood1 != 0) plates[0]->InitFoodStorage(step.idFood1);
  if (step.idFood2 != 0) plates[1]->InitFoodStorage(step.idFood2);
}

/// Everyone's for the boost that refills everyone, and otherwise the second seat's.
void DrainPatience() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Ref<CustomerObject> guest = GameManage::Instance->lstBar[seat]->ObjCustomerCurrent;
    if (guest && (seat == 1 || Num_Levels == lvUnlockBoost[5])) {
      guest->StatusObj->TimeLest->SetTimeCupcake();
    }
  }
}

Cue CueOf(const StepTutorialLevel& step) {
  using enum Cue::Exit;
  const auto focus = static_cast<UIFocusTypeCT>(step.ShowCircle);
  const bool hasHole = focus >= UIFocusTypeCT::Circle && focus <= UIFocusTypeCT::Button;
  // clickTarget counts for the circle and button holes alone. With ShowCircle 3 (Button) and
  // clickTarget 1, a ClickBlur of 0 gives Hole and 1 gives Either; with ShowCircle 4 (timeWait)
  // the same values give None and Anywhere.
  const bool byHole = hasHole && step.clickTarget != 0, byBlur = step.ClickBlur == 1;
  return {.focus = focus,
          .target = static_cast<PosTarget>(step.PosTarget1),
          .exit = byHole ? (byBlur ? Either : Hole) : (byBlur ? Anywhere : None),
          .hasHand = step.ShowHand == 1,
          .scale = {step.ScaleTarget1x, step.ScaleTarget1y},
          .secondTarget = static_cast<PosTarget>(step.PosTarget2),
          .secondScale = {step.ScaleTarget2x, step.ScaleTarget2y}};
}

}  // namespace

void BaseTutorial::InitStep() {
  const std::string key = LevelTutorialKey(IDWorldMap, Num_Levels);
  if (const StepTut* row = FindLevelTutorial()) Start<BaseTutorial>(key, *row, key);
}

void BaseTutorial::Prepare(const StepTut& row, std::string completionKey) {
  steps = row.StepTutorialLevel;
  key = std::move(completionKey);
}

bool BaseTutorial::IsDue() const { return !HasTutorial(key); }

Routine BaseTutorial::Play() {
  // GiveUp never resumes its caller, so steps[0] below is reached with at least one step.
  if (steps.empty()) co_await GiveUp("it has no steps");
  co_await NextFrame();  // The level resets its counters right after starting this.
  SetCus(steps[0]);
  co_await Seconds(kOpeningSeconds);

  const bool opensWithPatience = steps[0].pauseTimeWaitCus == 1;
  if (opensWithPatience) {
    DrainPatience();
    co_await Seconds(kOpeningSeconds);
  } else {
    SetFood(steps[0]);
  }
  // An opening step that drains patience is spent on that: it sets no food and shows no cue, so
  // the cues start at index 1. The guests of step 0 are seated already, hence no second SetCus for
  // it.
  for (size_t index = opensWithPatience ? 1 : 0; index < steps.size(); ++index) {
    if (index > 0) SetCus(steps[index]);
    co_await PlayStep(steps[index]);
    if (steps[index].isFinish == 1 && steps[index].idClick != 0) co_return SetTutorial(key);
  }
  co_await GiveUp("no step finishes it");
}

Routine BaseTutorial::PlayStep(StepTutorialLevel step) {
  speech.reset();
  if (step.ShowConverstion == 1) {
    speech = {engine::Phrase{step.Text}, {step.converPosx, step.converPosy}, step.dir};
  }
  // No step sets it back: it holds until the overlay's flags are cleared at the end of the run.
  if (step.DontMoveCus == 1) TutorialManage::DontMoveCus = true;

  Cue cue = CueOf(step);
  if (step.WaitNextStep == 1) {
    // With None, Show returns as soon as the cue is up, and the cue stays while the food cooks.
    // Such a step does no deed, whatever its idClick.
    cue.exit = Cue::Exit::None;
    co_await Show(cue);
    co_await Until([] { return !FirstCooker().IsCooking(); });
    co_return;
  }
  // Without an exit, Show would return at once and the deed would be done without a tap.
  if (cue.exit == Cue::Exit::None) co_await GiveUp("a step has no way out");
  // Waits before the cue appears, so that the player is not told to serve a drink that is still
  // being made.
  if (step.idClick == kServeDrink) co_await Until([] { return DrinkMachine().ReadyCount() > 0; });
  co_await Show(cue);
  co_await SetActionCallback(step);
}

Routine BaseTutorial::SetActionCallback(StepTutorialLevel step) {
  const auto target = static_cast<PosTarget>(step.PosTarget1);
  switch (step.idClick) {
    case kTapStation:
      StationOfTarget(target)->RestaurantAction();
      co_return;
    case kServePlate:
      PlateOfTarget(target)->OnClickServe();
      break;
    case kServeDrink:
      DrinkMachine().RestaurantAction();
      break;
    case kUseBoost10:
      BoostGameplay::Instance->UsingBoost10();
      break;
    case kUseBoost5:
      BoostGameplay::Instance->UsingBoost5();
      break;
    case kUseBoost4:
      BoostGameplay::Instance->UsingBoost4();
      break;
    default:
      co_return;
  }
  // A station tap and the values without a deed have returned above and go straight on. After a
  // finishing step there is no pause either, so the overlay is released at once.
  if (step.isFinish != 1) co_await Seconds(kWatchSeconds);
}

}  // namespace game
