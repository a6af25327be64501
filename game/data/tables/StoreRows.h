#pragma once

#include <string>

#include "engine/storage/JsonFields.h"
#include "game/data/RewardType.h"

namespace game {

/// "Shop", by pack row.
struct TableShop {
  int ID = 0;
  std::string Name;
  int Coins = 0, Coins2 = 0;  ///< Regular, and on sale.
  int Gems = 0, Gems2 = 0;
  int Bonus = 0;        ///< The percentage shown as saved or extra.
  int AllBoost = 0;     ///< How many of each boost in `IDBoost`.
  std::string IDBoost;  ///< Boost numbers, as "1,3,6".
  int IH = 0;           ///< Minutes of infinite hearts.
  JSON_FIELDS(ID, Name, Coins, Coins2, Gems, Gems2, Bonus, AllBoost, IDBoost, IH)
};

/// "StarterKit", rows 1 and 2.
struct TableStarterKit {
  int ID = 0;
  std::string Lable;
  int Gem = 0, Coin = 0, AllBoost = 0;
  std::string IDBoost;
  int Offer = 0;  ///< Anything but 0 restarts the sale whenever it ends.
  int Times = 0;  ///< Hours of sale.
  JSON_FIELDS(ID, Lable, Gem, Coin, AllBoost, IDBoost, Offer, Times)
};

/// "Bundle", row 1.
struct TableBundle {
  int ID = 0;
  std::string Lable;
  int Gem = 0, AllBoost = 0;
  std::string IDBoost;
  JSON_FIELDS(ID, Lable, Gem, AllBoost, IDBoost)
};

/// "SPRest", by restaurant.
struct TableSPRest {
  int ID = 0;
  std::string Name;
  int Status = 0;  ///< 1 if its starter offer may follow a level.
  JSON_FIELDS(ID, Name, Status)
};

/// One offer in the list "ExchanceCoinShop".
struct ItemExchanceCoinData {
  int index = 0;  ///< Its place in the shop.
  REWARD_TYPE ID{};
  int Ads = 0;  ///< Anything but 0: a video must unlock it first.
  int MaxValue = 0;
  int CoinPrice = 0;
  JSON_FIELDS(index, ID, Ads, MaxValue, CoinPrice)
};

/// "GiftWeekly", keyed from 1. One row is drawn; row 1 gives the price and the period.
struct TableWeeklyGift {
  int ID = 0;
  std::string Reward, Quantity;  ///< For `ParseRewards`.
  int GemBuy = 0;
  int Time = 0;  ///< Minutes.
  JSON_FIELDS(ID, Reward, Quantity, GemBuy, Time)
};

/// "GiftDaily", used like the weekly gift.
struct TableDailyGift {
  int ID = 0;
  REWARD_TYPE Reward{};
  int Quantity = 0, GemBuy = 0, Time = 0;
  JSON_FIELDS(ID, Reward, Quantity, GemBuy, Time)
};

/// "GemRestConvert", by restaurant.
struct TableConvertGem {
  int Rest = 0;
  int Value = 0;  ///< The coins that one gem pays for.
  JSON_FIELDS(Rest, Value)
};

}  // namespace game
