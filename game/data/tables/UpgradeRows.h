#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/JsonFields.h"

namespace game {

/// One level of an item in "Upgrade" + restaurant.
struct TableUpgrade {
  int RanK = 0;   ///< The level, from 1.
  int Index = 0;  ///< A station's cook time in seconds, or an ingredient's price.
  int Price = 0;  ///< Coins to reach this level.
  int levelUnlock = 0;
  std::string NameItem;
  int Price2 = 0;  ///< Gems to reach this level.
  int Recomment = 0;
  float TimeBurn = 0;
  int Slot = 0;
  int Type = 0;  ///< The item's tab on the upgrade screen.
  JSON_FIELDS(RanK, Index, Price, levelUnlock, NameItem, Price2, Recomment, TimeBurn, Slot, Type)
};

/// By item, its levels in order.
using UpgradeTable = std::map<int, std::vector<TableUpgrade>>;

/// "BoostShop", by boost number. Row 13 prices a heart refill.
struct TableBoostShop {
  int ID = 0;
  std::string NameBoost;
  int PriceBoost = 0;
  float Infor = 0;  ///< The effect of boosts 6, 11 and 12.
  int LevelUnlock = 0;
  int BonusX3 = 0;  ///< The effect of the others.
  int Quantity = 0;
  JSON_FIELDS(ID, NameBoost, PriceBoost, Infor, LevelUnlock, BonusX3, Quantity)
};

/// "CupcakeUp": row 1 holds the collector's capacities and time, row 2 their prices.
struct TableCupcakeUp {
  int ID = 0;
  int Up1 = 0, Up2 = 0, Up3 = 0, Up4 = 0, Up5 = 0, Up6 = 0;
  int BuyTime = 0;
  JSON_FIELDS(ID, Up1, Up2, Up3, Up4, Up5, Up6, BuyTime)
};

/// "CoinCombo": the coins for 3 to 8 quick serves in a row.
struct TableCoinCombo {
  int ID = 0;
  int Combo3 = 0, Combo4 = 0, Combo5 = 0, Combo6 = 0, Combo7 = 0, Combo8 = 0;
  float timeAddCoin = 0;
  JSON_FIELDS(ID, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, timeAddCoin)
};

}  // namespace game
