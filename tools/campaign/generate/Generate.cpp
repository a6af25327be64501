/*
 * Plays and prices each restaurant's design and writes the resulting tables. `GenerateRestaurant`
 * first puts the unlock levels into copies of the food and upgrade tables, which `Calibrate` gets
 * as drafts. The stages that come back tell what a player earns, and the prices follow from that.
 * Writing comes last, so a design that fails in calibration or pricing leaves its restaurant's
 * tables untouched.
 */
#include "tools/campaign/generate/Generate.h"

#include "engine/storage/Files.h"
#include "game/core/GameData.h"
#include "game/data/tables/UpgradeRows.h"
#include "tools/campaign/generate/Calibration.h"
#include "tools/campaign/generate/Prices.h"

namespace tools {
namespace {

using namespace game;
using CalibratedLevels = std::vector<std::vector<CalibratedStage>>;

RestaurantDesign ReadDesign(const std::filesystem::path& content, int restaurant) {
  const auto file = content / fmt::format("campaign/restaurant{}.txt", restaurant);
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error{fmt::format("{} cannot be read", file.string())};
  return RestaurantDesign::Parse(restaurant, *text);
}

// A food that no level introduces gets the restaurant's first level, so no column stays empty.
TableFood FoodRow(const RestaurantDesign& design) {
  const auto at = [&](int food) { return design.LevelOfFood(food); };
  return {design.restaurant,
          at(1),
          at(2),
          at(3),
          at(4),
          at(5),
          at(6),
          at(7),
          at(8),
          at(9),
          at(10),
          at(11)};
}

/// Cook times, slots and the prices of foods are written by hand, and stay.
UpgradeTable UnlockedByDesign(const Tables& tables, const RestaurantDesign& design) {
  auto upgrades = tables.Read<std::vector<TableUpgrade>>(UpgradeTableName(design.restaurant));
  for (const RestaurantDesign::Item& item : design.items) {
    // All rows of an item, whatever their upgrade level, unlock together with its food.
    for (TableUpgrade& row : upgrades.at(item.id)) row.levelUnlock = design.LevelOfFood(item.food);
  }
  return upgrades;
}

void WriteKeys(const Tables& tables, const RestaurantDesign& design) {
  // Starts from the existing table, as the world's other levels must keep their keys.
  auto keys = tables.Read<TableControlKey>(KeyTableName(design.world));
  for (const LevelDesign& level : design.levels) {
    // The last value is the stage after the key's, wrapping round: with three stages, 1 gives 2, 2
    // gives 3 and 3 gives 1.
    keys[level.level] = {level.level, level.keyStage, level.keyStage % kStages + 1};
  }
  tables.Write(KeyTableName(design.world), ToJson(keys));
}

void WithdrawLockedBoosts(const Tables& tables, int world, CalibratedLevels& levels) {
  const auto boosts = tables.Read<TableBoostShop>("BoostShop");
  // `LevelUnlock` counts through both worlds while `row.Level` starts again in each, hence the
  // offset. A boost that unlocks at 12 is withdrawn from level 11 of world 1 but stays in level
  // 12.
  const int levelsBefore = world == 1 ? 0 : GameData::TOTAL_LEVEL_WORLD1;
  for (auto& level : levels) {
    for (CalibratedStage& stage : level) {
      TableGameplay& row = stage.row;
      if (row.Boost > 0 && boosts.at(row.Boost).LevelUnlock > levelsBefore + row.Level) {
        row.Boost = -1;
      }
    }
  }
}

// Turns the nesting round, from stages within levels to one table per stage. Each level must hold
// `kStages` entries.
void WriteStages(const Tables& tables, int restaurant, const CalibratedLevels& levels) {
  for (int stage = 1; stage <= kStages; ++stage) {
    Rows<TableGameplay> rows;
    Rows<Orders> orders;
    for (const auto& level : levels) {
      const CalibratedStage& made = level[stage - 1];
      rows[made.row.Level] = made.row;
      orders[made.row.Level] = made.orders;
    }
    tables.Write(StageTableName(restaurant, stage), ToJson(rows));
    tables.Write(OrderTableName(restaurant, stage), ToJson(orders));
  }
}

// Adds up the stages as far as the one with the key: with `keyStage` 2 and least coins of 40, 55
// and 70, the level counts 95. Levels and designs are paired by index, so both must be in the same
// order. As `keyStage` is at least 1, each level gets an entry, which `PriceUpgrades` looks up
// with `at`.
Rows<int> WinningsUpToKeys(const RestaurantDesign& design, const CalibratedLevels& levels) {
  Rows<int> winnings;
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelDesign& level = design.levels[i];
    for (int stage = 0; stage < level.keyStage; ++stage) {
      winnings[level.level] += levels[i][stage].leastCoins;
    }
  }
  return winnings;
}

void GenerateRestaurant(const Tables& tables, const RestaurantDesign& design, unsigned workers) {
  auto foods = tables.Read<TableFood>("Food");
  foods[design.restaurant] = FoodRow(design);
  UpgradeTable upgrades = UnlockedByDesign(tables, design);
  const std::string upgradesName = UpgradeTableName(design.restaurant);
  // These drafts hold the new unlock levels but still the old prices, since the new ones depend on
  // how the drafts play.
  const Resources::Mount::Files drafts{Draft("Food", ToJson(foods)),
                                       Draft(upgradesName, ToJson(upgrades))};

  CalibratedLevels levels =
      MapInWorkers(fmt::format("Restaurant {}", design.restaurant), design.levels, workers,
                   [&](const LevelDesign& level) { return Calibrate(design, level, drafts); });
  WithdrawLockedBoosts(tables, design.world, levels);
  // Completes the same `upgrades` that got their unlock levels above, so one write stores both.
  PriceUpgrades(design, WinningsUpToKeys(design, levels), upgrades);

  WriteStages(tables, design.restaurant, levels);
  WriteKeys(tables, design);
  tables.Write("Food", ToJson(foods));
  tables.Write(upgradesName, ToJson(upgrades));
}

}  // namespace

void Generate(const std::filesystem::path& content, const Scope& scope) {
  // A slip in the last design should not wait for the others to be played.
  std::vector<RestaurantDesign> designs;
  for (const int restaurant : scope.restaurants) designs.push_back(ReadDesign(content, restaurant));
  // One restaurant after another, because they share the table "Food" and each changes only its
  // own row.
  for (const auto& design : designs) GenerateRestaurant(Tables{content}, design, scope.workers);
}

}  // namespace tools
