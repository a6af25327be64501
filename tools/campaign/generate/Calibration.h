#pragma once

#include "tools/campaign/generate/Orders.h"

namespace tools {

struct CalibratedStage {
  game::TableGameplay row;
  Orders orders;
  int leastCoins = 0;  ///< What a player earns who only just wins it.
  JSON_FIELDS(row, orders, leastCoins)
};

/// Turns a level's design into its three stages by playing drafts of them. `tables` stand in for
/// the shipped ones. Throws if a stage cannot be made fair.
std::vector<CalibratedStage> Calibrate(const RestaurantDesign& design, const LevelDesign& level,
                                       const engine::Resources::Mount::Files& tables);

/// A table as a file for `Trial::drafts`.
engine::Resources::Mount::Files::value_type Draft(std::string_view name, const engine::Json& table);

}  // namespace tools
