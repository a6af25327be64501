#pragma once

#include <string>

#include "engine/storage/JsonFields.h"

namespace game {

/// An upgrade that the upgrade popup suggests.
struct Recommend {
  int value = 0;  ///< Smaller comes first. Only 1 to 39 count.
  int idTab = 0;  ///< 1 for the cooking tab.
  int LevelUnlock = 0;
};

/// One reward of a mail gift.
struct GameRewardItem {
  int type = 0;  ///< A `REWARD_TYPE`.
  int quantity = 0;
  std::string icon;
  int weight = 0;
  int resId = 0;
  int map_id = 0;  ///< The world that coins or keys go to.
  int key = 0;
  JSON_FIELDS(type, quantity, icon, weight, resId, map_id, key)
};

}  // namespace game
