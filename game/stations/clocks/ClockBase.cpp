/*
 * Runs the timer of one cooking station frame by frame, through cooking, done and burnt, and draws
 * it as a ring. Switching the node on starts a run in `OnEnabled`, and derived clocks supply the
 * cook time and react through `SetData`, `Cooking` and `CookingBurn`. The flags outlive the run: a
 * clock that has switched itself off still tells its station whether the food is ready, burnt or
 * gone.
 */
#include "game/stations/clocks/ClockBase.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/KitchenValue.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Tutorials.h"
#include "game/stations/effects/ClockEffect.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(ClockBase);

namespace {

// The numbers of the pictures in art/Clock.
constexpr int kCookArt = 1;
constexpr int kBurnArt = 2;
constexpr int kFastArt = 3;
constexpr int kPlainBurnArt = 5;

constexpr float kWarnAt = 0.75f;    ///< Of the burn window.
constexpr float kShortest = 0.01f;  ///< Times are divided by, and a table may hold 0.

float FastCookSeconds() { return std::max(GameSetting::valueBoost[6], kShortest); }

}  // namespace

bool ClockBase::IsKitchenHeld() {
  return GameSetting::isOnPause || GameSetting::isNeedTimer || Lessons::TutorialBurn;
}

// Throws for an item without a cook time, so a wrong table row shows up when the clock starts.
float ClockBase::CookSecondsOf(UpgradeItem item) {
  const KitchenValue* cookTime = KitchenValue::Find(item, KitchenValue::Kind::CookTime);
  if (!cookTime) throw std::out_of_range{fmt::format("item {} does not cook", item.id)};
  return cookTime->Value();
}

void ClockBase::Describe(Attributes& attributes) {
  attributes.Add("_typeClock", _typeClock).Add("plainBurnRing", plainBurnRing);
}

// One flag for each portion, so that an index from `ReadyPortion` also fits `FriedFood`.
void ClockBase::OnLoaded() { LstCoffee.resize(FriedFood.size()); }

void ClockBase::OnCreated() {
  Signals().fastCookingApplied.Add(this, [this] { OnUsingBoostCookfast(); });
}

void ClockBase::OnEnabled() {
  const bool isFast = GameSetting::isUsingFaskcook;
  time = 0;
  isComplete = false;
  // Occupied from here on, until the food is taken or thrown away, or a batch is finished.
  isNull = isOpenClock = true;
  TimeCook = isFast ? FastCookSeconds() : std::max(CookSeconds(), kShortest);
  ShowArt(isFast ? kFastArt : kCookArt, isFast);
  SetData();
}

void ClockBase::Update() {
  if (!GameSetting::isStartGame || IsKitchenHeld()) return;

  // `time` counts on from cooking into the burn window. With a `TimeCook` of 10 and a `TimeBurnt`
  // of 8, food is done at 10, warns at 16 and burns at 18.
  if (time < TimeCook) {
    if (GameSetting::isUsingFaskcook) OnUsingBoostCookfast();
    // Stopping exactly at `TimeCook` gives the burn window its full length, however long the frame
    // was.
    time = std::min(time + Time::Delta(), TimeCook);
  } else if (!isComplete) {
    FinishCooking();
  } else if (time < TimeCook + TimeBurnt) {
    SetComplete();
  } else {
    // `CookingBurn` clears `isOpenClock` before `OnCooked` clears `isComplete`; otherwise burnt
    // food would count as still cooking.
    CookingBurn();
    OnCooked();
  }
  ImgClockFull->fill = Progress();
}

float ClockBase::Progress() const {
  const float part =
      isComplete ? (time - TimeCook) / std::max(TimeBurnt, kShortest) : time / TimeCook;
  return std::clamp(part, 0.0f, 1.0f);
}

void ClockBase::FinishCooking() {
  isComplete = true;
  OnRevertClockImg();
  GetNode().Require<ClockEffect>().OnPlayEffect2();
  Cooking();
  // `Cooking` may have restarted this clock, and `OnEnabled` then cleared `isComplete`. A pan that
  // is switched off here keeps the flag, so its food can still be taken but no longer burns.
  if (GameSetting::isNofire && isComplete) SetActive(false);  // Not if on to its next cup.
}

void ClockBase::SetComplete() {
  if (Lessons::isTutorial) return;  // Nothing burns while the player is being taught.
  time += Time::Delta();
  if (!OpenEffectBurn && Progress() >= kWarnAt) {
    OpenEffectBurn = true;
    GetNode().Require<ClockEffect>().OnPlayEffect3();
  }
}

void ClockBase::CookingBurn() {
  isOpenClock = false;
  Burn = true;
  GameSetting::BurnDaily = true;
  if (!GameSetting::HasTutorial("Tutorial_burn")) {
    Lessons::Start(TypeMoreTutorial::TutorialBurn);
  }
}

void ClockBase::OnCooked() {
  isComplete = false;
  GameSetting::isItemFire = true;
  SetActive(false);
}

void ClockBase::GetFood() {
  AudioManage::PlayGetPlate();
  isComplete = isNull = isOpenClock = Burn = false;
  StateSmoke(false);
  StateBurn(false);
  SetActive(false);
}

std::optional<int> ClockBase::ReadyPortion() const {
  const auto full = std::ranges::find(LstCoffee, true);
  if (full == LstCoffee.end()) return std::nullopt;
  return static_cast<int>(full - LstCoffee.begin());
}

int ClockBase::ReadyPortions() const {
  return static_cast<int>(std::ranges::count(LstCoffee, true));
}

void ClockBase::TakePortion(int index) { LstCoffee.at(index) = false; }

void ClockBase::OnUsingBoostCookfast() {
  // Cooked food is left alone, because its burn window is measured from `TimeCook` and would jump
  // ahead if that shrank.
  if (!IsCooking()) return;
  TimeCook = FastCookSeconds();
  // With a boosted time of 1, a clock at 6 of 10 seconds drops to 1 of 1 and is done, while one at
  // 0.5 has half a second left.
  time = std::min(time, TimeCook);
}

void ClockBase::ResetUsingBoost() {
  // Relies on the order of `TypeClock`, where the drinks come before PAN1.
  if (_typeClock < TypeClock::PAN1 || !IsLive()) return;
  // For cooked food this is the start of the burn window; food that is still cooking is finished
  // by the next update.
  time = TimeCook;
  GetNode().Require<ClockEffect>().StopEffect();
  OnRevertClockImg();
}

void ClockBase::OnRevertClockImg() {
  ShowArt(plainBurnRing ? kPlainBurnArt : kBurnArt, !plainBurnRing);
}

void ClockBase::ShowArt(int art, bool withFace) {
  ImgClockEmpty->SetSprite(fmt::format("Clock/bgClock{}", art));
  ImgClockFull->SetSprite(fmt::format("Clock/clock{}_full", art));
  ImgClockFull->fill = 0;
  ImgClock->SetActive(withFace);
  if (withFace) ImgClock->SetSprite(fmt::format("Clock/Clock{}", art));
}

void ClockBase::StateSmoke(bool isActive) {
  if (cookSmoke) cookSmoke->SetActive(isActive);
}

void ClockBase::StateBurn(bool isActive) {
  if (burnSmoke) burnSmoke->SetActive(isActive);
}

}  // namespace game
