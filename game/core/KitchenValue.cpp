/*
 * Keeps the cooking times, burn times and prices that upgrade levels decide. Each object joins one
 * list when it is constructed, and Of and Find search that list. The numbers sit in a map that is
 * emptied between runs, except that items of restaurant IDRes1 are looked up in ConnectDB at each
 * read. Mirror copies a number to the preferences under the object's own key.
 */
#include "game/core/KitchenValue.h"

#include <map>

#include "engine/storage/Prefs.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/data/tables/ConnectDB.h"

namespace game {
namespace {

// A static inside a function exists from the first call, so global values in other source files
// can register whatever the order of initialization.
std::vector<const KitchenValue*>& Declared() {
  static std::vector<const KitchenValue*> all;
  return all;
}

auto& values = RunValue<std::map<const KitchenValue*, float>>();

}  // namespace

KitchenValue::KitchenValue(Kind kind, UpgradeItem item, std::string_view mirrorKey)
    : kind{kind}, item{item}, mirrorKey{mirrorKey} {
  Declared().push_back(this);
}

std::vector<const KitchenValue*> KitchenValue::Of(int restaurant) {
  std::vector<const KitchenValue*> found = Declared();
  std::erase_if(found, [=](const auto* value) { return value->item.restaurant != restaurant; });
  return found;
}

const KitchenValue* KitchenValue::Find(UpgradeItem item, Kind kind) {
  for (const KitchenValue* value : Declared()) {
    if (value->item.Is(item) && value->kind == kind) return value;
  }
  return nullptr;
}

// In the first restaurant a new item level shows at once. Elsewhere the number stays until Set or
// Store, and one that was never stored reads as 0, because the map inserts it.
float KitchenValue::Value() const {
  return item.restaurant == GameConstan::IDRes1 ? LookUp() : values[this];
}

void KitchenValue::Set(float value) const {
  if (item.restaurant == GameConstan::IDRes1) {
    Mirror(value);
  } else {
    values[this] = value;
  }
}

void KitchenValue::Store(float value) const {
  values[this] = value;
  Mirror(value);
}

float KitchenValue::LookUp() const {
  if (kind == Kind::Price) return ConnectDB::GetPriceFood(item.id, item.Level());
  const auto [cook, burn] = ConnectDB::GetCookingTime(item.id, item.Level());
  return kind == Kind::CookTime ? cook : burn;
}

void KitchenValue::Mirror(float value) const {
  if (kind == Kind::Price) {
    // The cast drops the fraction, so 12.9 is mirrored as 12.
    Prefs::SetInt(mirrorKey, static_cast<int>(value));
  } else {
    Prefs::SetFloat(mirrorKey, value);
  }
}

}  // namespace game
