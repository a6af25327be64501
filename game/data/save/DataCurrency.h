#pragma once

#include <string>

#include "game/data/RewardType.h"
#include "game/data/save/DataSeasonPass.h"
#include "game/data/save/Stored.h"

namespace game {

/// What the player holds in every world, and the facts of the account. Coins belong to a world
/// (`DataWorldmap`); changes that analytics and the top bars must see go through `GameConstan`.
class DataCurrency final : public DataManagerBase {
 public:
  static constexpr char kOwned[] = "owned";

  DataCurrency();

  /// These two also advance the achievement and the daily tasks that count gems.
  void AddGem(int gem);
  void CostGem(int gem);

  /// Writes `TypeUser` again from the whole spend: "PUR_" and the sum, "VIPC" and the sum past 10.
  /// Nothing before the first purchase. Made from the spend alone, it reads alike on every save
  /// that holds the same payments, whichever device granted them in which order.
  void LabelSpend();

  /// Counts never go below 0. A type that is no boost reads as 0 and cannot be changed.
  int GetBooster(BOOST_TYPE type);
  void SetBooster(BOOST_TYPE type, int count);
  void AddBooster(BOOST_TYPE type, int delta);
  int TotalBoost();

  /// `kOwned` or empty. Throws unless `IsCosmetic(type)`.
  StoredText& Cosmetic(REWARD_TYPE type);

  /// The exchange shop's counters: units taken, and videos watched, of one offer.
  StoredInt ExChanged(const std::string& offer) { return {this, "ExChanged__" + offer}; }
  StoredInt ExChangeAds(const std::string& offer) { return {this, "ExChangeAds_" + offer}; }

  /// Hearts at most: five, and for good more once the season pass has given them.
  static constexpr int kFewestMaxHearts = 5, kMostMaxHearts = DataSeasonPass::kMaxHearts;
  /// The most that the bars have room for. Amounts stop there.
  static constexpr int kMostGems = 999'999, kMostCards = 9'999, kMostOfABoost = 99;
  /// Three for each of the 210 levels.
  static constexpr int kMostStars = 630;

  StoredInt Gems{this, "pg", {.lowest = 0, .highest = kMostGems}};
  StoredInt TotalCard{this, "total_card", {.initial = 6, .lowest = 0, .highest = kMostCards}};
  StoredInt TotalStars{this, "total_stars", {.lowest = 0, .highest = kMostStars}};

  StoredInt PlayerMaxHeart{
      this,
      "PlayerMaxHeart",
      {.initial = kFewestMaxHearts, .lowest = kFewestMaxHearts, .highest = kMostMaxHearts}};
  /// When the next heart began to refill; empty while hearts are full.
  StoredText TimeHeart{this, "time_heart1", {.initial = ""}};
  /// The last period of infinite hearts, as a `PaidPeriod`'s text; empty before the first.
  StoredText InfiniteHearts{this, "heart_infinity_period"};
  /// Older saves kept only when infinite hearts began, and their minutes on the device that granted
  /// them. That device carries both into `InfiniteHearts` once.
  StoredText TimeHeartInfinity{this, "time_heart_infinity1"};

  StoredFloat TotalPurchases{this, "total_purchase", {.lowest = 0}};
  StoredInt CountPurchase{this, "count_purchase", {.lowest = 0}};
  /// The player's tier: "KM" until the first purchase, then what `LabelSpend` makes of the spend.
  StoredText TypeUser{this, "TypeUser", {.initial = "KM"}};
  /// "ok" once a purchase has switched interstitials off.
  StoredText NoAds{this, "NoAds", {.initial = ""}};

  /// The first-purchase event: "1" once claimed, "1" once confirmed, and its code.
  StoredText FPE_CLAIM{this, "FPE_CLAIM", {.initial = ""}};
  StoredText FPE_CONFIRM{this, "FPE_CONFIRM", {.initial = ""}};
  StoredText FPE_CODE{this, "FPE_CODE", {.initial = ""}};

  /// 1 for a player who started with no earlier progress.
  StoredInt NewUser{this, "newUser", {.initial = 0}};
  StoredText TimeActiveGame{this, "TimeActiveGame1", {.initial = ""}};

  StoredText FrameAvarDefaul{this, "FrameDefaul"};
  StoredText Frame_puppy{this, "Frame_puppy"};
  StoredText Avartar_puppy_1{this, "Avatar_puppy_1"};
  StoredText Avartar_puppy_2{this, "Avatar_puppy_2"};
  StoredText Avartar_puppy_3{this, "Avatar_puppy_3"};
  StoredText Emoji_puppy_1{this, "Emoji_puppy_1"};
  StoredText Emoji_puppy_2{this, "Emoji_puppy_2"};
  StoredText Emoji_puppy_3{this, "Emoji_puppy_3"};

 private:
  StoredInt Boost(BOOST_TYPE type);
};

}  // namespace game
