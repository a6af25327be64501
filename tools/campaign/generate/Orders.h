#pragma once

#include "tools/campaign/Tables.h"
#include "tools/campaign/Trial.h"
#include "tools/campaign/generate/Design.h"

namespace tools {

/// What a level's guests can choose from.
struct Offer {
  Menu menu;
  std::vector<int> newest;  ///< The dishes that came with the latest food.
};

/// The orders of a stage, always the same for the same `shuffle`. In a longer stage they come round
/// again.
Orders DrawOrders(const LevelDesign& level, int stage, const Offer& offer, int shuffle);

}  // namespace tools
