#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/LevelRows.h"

namespace tools {

// The design files spell these names. The numbers of the first three are the tables'.
enum class Goal { Coins = 1, Dishes, Likes };
enum class Limit { Guests, Timed };
enum class Condition { None, NoTrash, NoBurn, NoLeave };
/// What is ordered most. Everything else that the kitchen can make comes up now and then.
enum class Craving {
  Mixed,
  Newest,  ///< Dishes with the food that was introduced last.
  Plain,   ///< Few steps.
  Rich,    ///< Many steps.
  First,   ///< The first line of plates.
  Second,
  Sides,  ///< Drinks and desserts.
};
enum class Appetite { Small, Medium, Large };

struct LevelDesign {
  static constexpr int kMostPressure = 11;

  int level = 0;
  Goal goal{};
  Limit limit{};
  int seconds = 0;  ///< About how long stage 1 lasts.
  Condition condition{};
  Craving craving{};
  Appetite appetite{};
  int pressure = 1;
  int keyStage = 1;
  int newFood = 0;  ///< Its column in the table "Food"; 0 for none.
  std::vector<game::UpgradeHint> hints;
  std::vector<int> firstOrders;  ///< Single dishes that a tutorial counts on.
};

/// One file of content/campaign. docs/content.md describes the format.
struct RestaurantDesign {
  /// An upgrade item, under the name that the file gives it.
  struct Item {
    std::string name;
    int id = 0;
    int food = 0;  ///< The one that it comes with; 0 if it is there from the start.
  };

  /// Throws, with the line, if the text holds a mistake.
  static RestaurantDesign Parse(int restaurant, std::string_view text);

  /// The level that introduces a food, which is the first unless another names it.
  int LevelOfFood(int food) const;
  /// All that has been hinted at up to and including that level, in order.
  std::vector<game::UpgradeHint> HintsUpTo(int level) const;

  int restaurant = 0;
  int world = 0;
  int purse = 0;  ///< The coins that a player is sure to arrive with.
  std::vector<Item> items;
  std::vector<LevelDesign> levels;
};

/// How often an item can be upgraded.
int StepsOf(int restaurant, int item);

}  // namespace tools
