/*
 * Copies the gifts for full stars, completed worlds, a Facebook login and an update into shared
 * reward settings, and keeps the rows of two gift lists as they are. The copying loaders write
 * only once they have a row, so otherwise the earlier amounts stay.
 */
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tables.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {

using namespace GameSetting;

void LoadRewardFullStarRes() {
  const auto row = ReadTable<TableRewardFullStarRes>("RewardAllStar");
  if (!row) return;
  HeartFullStar = row->Heart_intiny;
  GemFullStar = row->Gem;
  CupCakeFullStar = row->Cupcake;
  BoostFullStar = row->DoubleCoin;
}

void LoadDataGiftLanmark() { ReadOnce(_GiftboxLandmarkData, "GiftboxLandmark"); }

void LoadDataFPE() { ReadOnce(firstPurchaseDatas, "FirstPurchaseEvent"); }

void LoadRewardWorld(int id) {
  const auto rows = ReadTable<RowsById<TableCompleteWorld>>("CompleteWorld", HasAtLeast(1));
  // A failed read and an unknown world both end as null. The World_ values hold one world at a
  // time, so this has to run for the world about to be rewarded.
  const TableCompleteWorld* row = rows ? FindRow(*rows, id) : nullptr;
  if (!row) return;
  World_RewardCoin = row->Coin;
  World_RewardGem = row->Gem;
  World_RewardHeart = row->Heart;
  World_RewardBoost = {row->Boost1, row->Boost2, row->Boost3};
}

void LoadRewardLoginFB() {
  const auto row = ReadTable<TableFBLogin>("FBLogin");
  if (!row) return;
  FB_RewardGem = row->RewardGem;
  FB_RewardHeart = row->RewardHeart;
}

void LoadThanksUpdate() {
  if (const auto row = ReadTable<TableThanksUpdate>("ThanksUpdate")) coinThanks = row->CoinReward;
}

}  // namespace game::ConnectDB
