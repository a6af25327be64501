#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/tables/UpgradeRows.h"
#include "game/upgrades/UpgradeCatalogue.h"

namespace game {

/// Where the player stands with one item now, and what its next level costs and brings.
struct UpgradeOffer {
  enum class State { Locked, Unlocked, Full };

  /// None if the restaurant's table has no rows for the item.
  static std::optional<UpgradeOffer> For(const CatalogueItem& entry);
  static std::vector<UpgradeOffer> AllOf(int restaurant);
  /// Whether any of the restaurant's items is on sale now, whether or not the player can pay.
  static bool AnyForSale(int restaurant);
  /// The position of the most urgent one that can be bought; the first, of equally urgent ones.
  static std::optional<int> Recommended(std::span<const UpgradeOffer> offers);

  bool CanBuy() const { return state == State::Unlocked; }
  bool IsInCookTab() const { return entry->kind != UpgradeKind::Food; }

  /// Pays `coins` and `gems`, which need not be the listed price, and stores the next level. False,
  /// with nothing changed, if it is not for sale or the player has too little.
  bool Buy(int coins, int gems) const;

  const CatalogueItem* entry = nullptr;
  int level = 1;
  State state = State::Locked;
  TableUpgrade current;
  TableUpgrade next;  ///< At the last row, that row again.
};

}  // namespace game
