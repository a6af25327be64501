#pragma once

#include <string>

#include "engine/storage/JsonFields.h"

namespace game {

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
