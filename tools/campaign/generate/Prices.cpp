#include "tools/campaign/generate/Prices.h"

#include <algorithm>
#include <cmath>

#include "game/upgrades/UpgradeCatalogue.h"

namespace tools {
namespace {

using namespace game;

/// Few wins are narrow ones. A player whose wins all are must replay a stage now and then.
constexpr float kUsualWin = 1.15f;
/// An upgrade that no level needs is a luxury.
constexpr float kLuxury = 1.2f;
/// From one purchase to the next, so that a long gap between hints makes no absurd price.
constexpr float kSteepestRise = 1.25f;
constexpr int kPriceStep = 10;

/// What an upgrade is worth beside the others.
float WeightOf(int restaurant, UpgradeHint step) {
  const UpgradeKind kind = UpgradeCatalogue(restaurant)[step.item - 1].kind;
  const float first = kind == UpgradeKind::Pan ? 1.2f : kind == UpgradeKind::Plate ? 0.8f : 1;
  return step.level == CatalogueItem::kFullLevel ? 1.7f * first : first;
}

struct Purchase {
  UpgradeHint step;
  float weight;
  float budget;  ///< All that may have been spent by then.
};

std::vector<Purchase> ShoppingList(const RestaurantDesign& design, const Rows<int>& winnings) {
  std::vector<Purchase> list;
  float budget = design.purse;
  for (const LevelDesign& level : design.levels) {
    for (const UpgradeHint& step : level.hints) {
      list.push_back({step, WeightOf(design.restaurant, step), budget});
    }
    budget += winnings.at(level.level) * kUsualWin;
  }
  return list;
}

/// The most coins per weight at which all of the purchases can be paid for in time.
float HighestRate(std::span<const Purchase> purchases, int spent) {
  float rate = INFINITY, weight = 0;
  for (const Purchase& purchase : purchases) {
    weight += purchase.weight;
    rate = std::min(rate, (purchase.budget - spent) / weight);
  }
  return rate;
}

}  // namespace

void PriceUpgrades(const RestaurantDesign& design, const Rows<int>& winnings,
                   UpgradeTable& upgrades) {
  for (auto& [item, rows] : upgrades) {
    for (TableUpgrade& row : rows) row.Price = row.Recomment = 0;
  }
  int place = 0;
  const auto price = [&](UpgradeHint step, float rate) {
    TableUpgrade& row = upgrades.at(step.item).at(step.level - 1);
    row.Recomment = ++place;
    const int steps = rate * WeightOf(design.restaurant, step) / kPriceStep;
    return row.Price = std::max(steps, 1) * kPriceStep;
  };

  // The rate can only rise, so prices grow with the restaurant's takings.
  const std::vector<Purchase> list = ShoppingList(design, winnings);
  float rate = HighestRate(list, 0);
  int spent = 0;
  for (std::span rest{list}; !rest.empty(); rest = rest.subspan(1)) {
    rate = std::min(HighestRate(rest, spent), rate * kSteepestRise);
    spent += price(rest.front().step, rate);
  }

  for (int level = 2; level <= CatalogueItem::kFullLevel; ++level) {
    for (auto& [item, rows] : upgrades) {
      if (level > 1 + StepsOf(design.restaurant, item)) {
        // One purchase takes such an item through both rows.
        rows.back().Price = rows[1].Price;
        rows.back().Recomment = rows[1].Recomment;
      } else if (rows.at(level - 1).Recomment == 0) {
        price({item, level}, rate * kLuxury);
      }
    }
  }
}

}  // namespace tools
