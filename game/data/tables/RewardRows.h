#pragma once

#include <string>

#include "engine/storage/JsonFields.h"
#include "game/data/RewardType.h"

namespace game {

/// One reward in the list "FirstPurchaseEvent". The first is the headline, and should be gems.
struct FirstPurchaseData {
  REWARD_TYPE Type{};
  int Quantity = 0;
  JSON_FIELDS(Type, Quantity)
};

/// One of the gifts in the list "WelcomeBack", from which the map draws.
using RewardWelcomback = FirstPurchaseData;

/// One of the mystery gift's prizes in the list "GiftboxLandmark".
struct GiftboxLandmarkData {
  int ID = 0;
  REWARD_TYPE Type{};
  int Quantity = 0;
  JSON_FIELDS(ID, Type, Quantity)
};

/// "RewardAllStar": the gift for three stars on every level of a restaurant.
struct TableRewardFullStarRes {
  int ID = 0;
  int Heart_intiny = 0, DoubleCoin = 0, Cupcake = 0, Gem = 0;
  JSON_FIELDS(ID, Heart_intiny, DoubleCoin, Cupcake, Gem)
};

/// "CompleteWorld", by world.
struct TableCompleteWorld {
  int ID = 0, World = 0;
  int Coin = 0, Gem = 0, Heart = 0, Boost1 = 0, Boost2 = 0, Boost3 = 0;
  JSON_FIELDS(ID, World, Coin, Gem, Heart, Boost1, Boost2, Boost3)
};

/// "FBLogin": the gift for the first Facebook login.
struct TableFBLogin {
  int ID = 0, RewardGem = 0, RewardHeart = 0;
  JSON_FIELDS(ID, RewardGem, RewardHeart)
};

/// "ThanksUpdate": the gift for installing an update.
struct TableThanksUpdate {
  int ID = 0, CoinReward = 0;
  std::string Text;
  JSON_FIELDS(ID, CoinReward, Text)
};

/// "RewardRest", by restaurant: the gift at its opening.
struct TableRewardRest {
  int RestID = 0, RewardGems = 0, RewardCoins = 0;
  int RewardIH = 0;     ///< Minutes of infinite hearts.
  int ShowMystery = 0;  ///< Anything but 0 shows the mystery gift instead.
  JSON_FIELDS(RestID, RewardGems, RewardCoins, RewardIH, ShowMystery)
};

}  // namespace game
