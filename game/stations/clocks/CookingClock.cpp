/*
 * Gives pans and batch machines their looks, sounds and times, from the row of the clock table
 * that matches `_typeClock`. The base clock calls in at each stage, and each stage shows that
 * row's pose. Whether the item has a burn time decides what follows cooking: a pan's food waits to
 * be taken, while a batch is handed out at once and the machine is free again.
 */
#include "game/stations/clocks/CookingClock.h"

#include "engine/base/Enum.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/KitchenValue.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/effects/ClockEffect.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/stations/sounds/ManageSoundPan.h"

namespace game {

REGISTER_COMPONENT(CookingClock);

namespace {

// Null for an item that cannot burn, which marks it as a batch.
const KitchenValue* BurnTimeOf(const ClockRule& rule) {
  return KitchenValue::Find(rule.item, KitchenValue::Kind::BurnTime);
}

}  // namespace

const ClockRule& CookingClock::Rule() const {
  for (const ClockRule& rule : Rules()) {
    if (rule.kind == _typeClock) return rule;
  }
  throw std::out_of_range{fmt::format("{} has no rule for {}", TypeName(), EnumName(_typeClock))};
}

float CookingClock::CookSeconds() const { return CookSecondsOf(Rule().item); }

void CookingClock::SetData() {
  // `TimeBurnt` keeps its earlier value for a batch, which is switched off before a burn window
  // starts.
  if (const KitchenValue* burnTime = BurnTimeOf(Rule())) TimeBurnt = burnTime->Value();
  GetNode().Require<ClockEffect>().OnPlayEffect1();
  Show(Rule().raw);
  StateSmoke(true);
  sounds->CheckPlaySound(*this);
}

void CookingClock::Cooking() {
  Show(Rule().cooked);
  sounds->CheckStopSound();
  if (!BurnTimeOf(Rule())) FinishBatch();
}

void CookingClock::FinishBatch() {
  for (int i = 0; i < FriedFood.Size(); ++i) {
    // Sets every flag anew, so portions left from the last run are not added to the new ones.
    LstCoffee[i] = FriedFood[i]->Parent()->IsActive();
    FriedFood[i]->SetActive(LstCoffee[i]);
  }

  const StationRule& station = Ref { GetNode().GetInParents<ItemClickBase>() } -> Rule();
  for (const Ref<StorageBase>& plate : ManageRestarant::Instance->Plates(station.line)) {
    // Each plate advances by one step at most, even if its new dish could take another.
    if (const auto dish = station.After(plate->Holding())) plate->InitFoodStorage(*dish);
  }

  // Frees the machine without `GetFood`, so it can run again while portions are still waiting.
  isNull = false;
  StateSmoke(false);
  SetActive(false);
}

void CookingClock::CookingBurn() {
  ClockBase::CookingBurn();
  Show(Rule().burnt);
  StateSmoke(false);
  StateBurn(true);
  sounds->PlayBurnedSound();
}

void CookingClock::GetFood() {
  ClockBase::GetFood();
  Show(Rule().empty);
}

void CookingClock::TakePortion(int index) {
  ClockBase::TakePortion(index);
  FriedFood[index]->SetActive(false);
}

void CookingClock::Show(const CookPose& pose) {
  if (!pose.animation) return;
  TrackEntry& entry =
      ObjProduct->SetAnimation(0, pose.animation.Name(), pose.play == CookPose::Play::Loop);
  // Needs `TimeCook` to be set already: an animation of 2 seconds over a cook time of 8 plays at a
  // quarter of its speed.
  if (pose.play == CookPose::Play::OverCookTime) entry.timeScale = entry.Duration() / TimeCook;
}

}  // namespace game
