/*
 * Carries out a tap on a station: it finds the station's row in the restaurant's table, then
 * starts a cooker, moves food to a plate or serves a customer, as the row's kind says. The state
 * of the cooking stays in the clocks, which this code reads through their flags and ready
 * portions. Food leaves a clock only after a plate or a customer has accepted it, or when burnt
 * food is thrown away.
 */
#include "game/stations/ItemClickBase.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/stations/FrontOfHouse.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/stations/effects/ItemClickEffect.h"
#include "game/stations/looks/ItemSpine.h"
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {

REGISTER_COMPONENT(ItemClickBase);

const StationRule& ItemClickBase::Rule() const {
  // Static because a reference to it is returned. Every station that no row lists shares this one
  // object, and Recipes groups stations by the address of their rule.
  static const StationRule kScenery;
  for (const StationRule& rule : Rules()) {
    if (std::ranges::count(rule.places, TypePos) > 0) return rule;
  }
  return kScenery;
}

// `isNull` is true while the clock is occupied, so a pan with burnt food is not free until
// `GetFood` clears it.
bool ItemClickBase::IsFree() const { return _clock && !_clock->isNull; }

bool ItemClickBase::IsCooking() const {
  return std::ranges::any_of(Stock(), [](const auto& clock) { return clock->IsCooking(); });
}

bool ItemClickBase::IsBurnt() const { return _clock && _clock->Burn; }

int ItemClickBase::ReadyCount() const {
  if (Rule().kind == StationKind::Pan) return _clock->isComplete ? 1 : 0;
  int count = 0;
  for (const Ref<ClockBase>& clock : Stock()) count += clock->ReadyPortions();
  return count;
}

std::vector<Ref<ClockBase>> ItemClickBase::Stock() const {
  // A tray has no food of its own: it lends out the clock of the batch machine that is first in
  // its `cookers`.
  if (Rule().kind == StationKind::Tray) {
    const Ref<ItemClickBase> machine = ManageRestarant::Instance->StationAt(Rule().cookers.at(0));
    if (machine) return {machine->_clock};
    return {};
  }
  if (Lstclock.empty() && _clock) return {_clock};
  return Lstclock;
}

void ItemClickBase::RestaurantAction() {
  ItemClickEffect::Pulse(GetNode());
  for (const Ref<ItemSpine>& part : itemSpines) part->PlayItemClickEffect();

  const StationRule& rule = Rule();
  if (rule.sound) (*rule.sound)();
  switch (rule.kind) {
    case StationKind::Scenery:
      break;
    case StationKind::Supply:
      StartFirstFree();
      break;
    case StationKind::Pan:
      TakeFromPan();
      break;
    case StationKind::Topping:
      PutOnPlate();
      break;
    case StationKind::Batch:
      _clock->SetActive(true);
      break;
    case StationKind::Drinks:
    case StationKind::Tray:
      TakePortion();
      break;
  }
}

void ItemClickBase::StartFirstFree() {
  for (const TypeMovePos place : Rule().cookers) {
    const Ref<ItemClickBase> cooker = ManageRestarant::Instance->StationAt(place);
    // One tap starts one cooker, and the order of `cookers` decides which: with PAN1 occupied and
    // PAN2 free, PAN2 starts.
    if (cooker && cooker->IsFree()) return cooker->_clock->SetActive(true);
  }
}

void ItemClickBase::TakeFromPan() {
  if (_clock->Burn) {
    CheckRemoveFood();
  } else if (_clock->isComplete && PutOnPlate()) {
    _clock->GetFood();
  }
}

void ItemClickBase::CheckRemoveFood() {
  if (!trashTap.Tap()) return;
  Prefs::DeleteKey("BurnCondition");  // So that the next burn here is pointed out again.
  ManageRestarant::Instance->ThrowAway();
  _clock->GetFood();
}

bool ItemClickBase::PutOnPlate() {
  const StationRule& rule = Rule();
  for (const Ref<StorageBase>& plate : ManageRestarant::Instance->Plates(rule.line)) {
    // The first plate with a matching step wins. A step from `kEmptyPlate` to 5 turns the first
    // empty plate into dish 5.
    if (const std::optional<int> dish = rule.After(plate->Holding())) {
      plate->InitFoodStorage(*dish);
      return true;
    }
  }
  return false;
}

void ItemClickBase::TakePortion() {
  for (const Ref<ClockBase>& clock : Stock()) {
    const std::optional<int> index = clock->ReadyPortion();
    if (!index) continue;

    Node& portion = *clock->FriedFood[*index];
    if (auto* effect = portion.Get<ItemClickEffect>()) effect->OnClickScale();
    if (Rule().dish == 0) {
      AudioManage::PlayGetPlate();
      if (PutOnPlate()) clock->TakePortion(*index);
    } else {
      AudioManage::PlayGetDrink();
      if (FrontOfHouse::Current()->ServeDish(Rule().dish, portion.WorldPosition(), nullptr)) {
        clock->TakePortion(*index);
      }
    }
    // A tap offers one portion only; if that is refused, it stays full and the others are not
    // tried.
    return;
  }
}

}  // namespace game
