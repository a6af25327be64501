#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/stations/Recipes.h"
#include "tools/drive/bot/Eyes.h"

namespace tools {

struct Move {
  engine::Node* target;
  bool twice = false;  ///< Throws away what it holds.
};

/// The recipes that the bot has worked out so far.
class Cookbook {
 public:
  using Recipe = std::vector<game::RecipeStep>;

  /// Forgets them if the kitchen has gained a station.
  void Update(const View& view);
  /// Null if a plate that holds `from` cannot become `dish`.
  const Recipe* Of(int dish, int from = game::kEmptyPlate);

 private:
  std::map<std::pair<int, int>, std::optional<Recipe>> recipes;
  size_t stationCount = 0;
};

/// The most pressing thing to tap, if there is anything to do. It is planned afresh each time, from
/// the stations' rules alone, so it suits any restaurant.
std::optional<Move> ChooseMove(const View& view, Cookbook& cookbook);

}  // namespace tools
