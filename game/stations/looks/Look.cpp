/*
 * Turns a pattern into a sprite or animation name by writing item levels over its # marks, from
 * left to right.
 */
#include "game/stations/looks/Look.h"

#include <algorithm>

#include "game/core/Common.h"
#include "game/core/setting/Navigation.h"

namespace game {

std::string Look::Name() const {
  std::string name{pattern};
  for (const UpgradeItem item : items) {
    const size_t mark = name.find('#');
    // With levels 2 and 3, "a#_#" becomes "a2_#" and then "a2_3". Items beyond the last mark are
    // ignored.
    if (mark != std::string::npos) name.replace(mark, 1, std::to_string(LookLevel(item)));
  }
  return name;
}

UpgradeItem CurrentItem(int id) { return {GameSetting::IDRestaurant, id}; }

// An item at level 0 gets the look of level 1.
int LookLevel(UpgradeItem item) { return std::clamp(item.Level(), 1, Common::MaxUpgrade); }

std::string LookName(std::string_view pattern, const std::vector<int>& items) {
  Look look{pattern};
  for (const int id : items) look.items.push_back(CurrentItem(id));
  return look.Name();
}

}  // namespace game
