#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/core/setting/UpgradeItems.h"

namespace game {

/// What an item's upgrades improve.
enum class UpgradeKind {
  Station,  ///< Cook time and slots.
  Pan,      ///< Those, and the time until food burns.
  Oven,     ///< Cook time.
  Food,     ///< Its share of a dish's price.
  Plate,    ///< Slots.
};

/// An item as the upgrade screen sells it. Its numbers are in the restaurant's upgrade table.
struct CatalogueItem {
  static constexpr int kFullLevel = 3;

  /// The sprite's path. Outside the first restaurant it is empty unless the open bundle has it.
  std::string Picture(int level) const;
  /// The name that analytics know it by.
  std::string PlainTerm() const;
  std::string NameTerm() const;

  UpgradeItem item;
  UpgradeKind kind;
  std::string_view look;      ///< The name of its pictures, without the level.
  bool isSingleStep = false;  ///< One purchase takes it to the full level.
  /// Where a purchase records the price, if not under the key that a level's start writes.
  std::string_view purchaseKey = {};
};

/// By item id. Empty for a restaurant without upgrades.
std::span<const CatalogueItem> UpgradeCatalogue(int restaurant);

}  // namespace game
