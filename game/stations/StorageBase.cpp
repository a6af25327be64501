/*
 * Keeps the dish on a plate and answers taps on it. Stations put dishes on through
 * `InitFoodStorage`, and `ServerDone` empties the plate; both also clear the pending tap, so that
 * it does not carry over to other contents.
 */
#include "game/stations/StorageBase.h"

#include "game/core/setting/Effects.h"
#include "game/stations/FrontOfHouse.h"
#include "game/stations/effects/ItemClickEffect.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {

REGISTER_COMPONENT(StorageBase);

void StorageBase::Describe(Attributes& attributes) {
  attributes.Add("line", line).Add("_typeStorage", _typeStorage);
}

void StorageBase::OnClickServe() {
  ItemClickEffect::Pulse(GetNode());
  if (isFull) CheckRemoveFood();
  // `isFull` is read again because the second of two quick taps has just emptied the plate.
  if (isFull) FrontOfHouse::Current()->ServeDish(IDFood, GetNode().WorldPosition(), this);
}

void StorageBase::CheckRemoveFood() {
  if (!trashTap.Tap()) return;
  ManageRestarant::Instance->ThrowAway();
  ServerDone();
}

void StorageBase::InitFoodStorage(int dish) {
  isFull = true;
  IDFood = dish;
  trashTap.Forget();
  _configFood->SetFood(dish);
  GameSetting::AnimFood(_configFood);
}

void StorageBase::ServerDone() {
  isFull = false;
  IDFood = 0;
  trashTap.Forget();
  _configFood->ResetFood();
}

}  // namespace game
