/*
 * Copies the ad tables into the global settings that the game reads. Some loaders read their table
 * at each call; the reward video, free boost and deco mission ones go through ReadOnce, and the
 * interstitial one keeps a flag of its own. Where a single-row table gives no row, the settings
 * keep their earlier values. LoadRewardWatchAdsRate and LoadFreeBoostAdsData also pick a row by
 * the current state or argument, so they must be called again when that changes.
 */
#include "game/core/setting/Ads.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tables.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace GameSetting;

auto& mapVideos = RunValue<RowsById<TableRewardVideo>>();
auto& videoPlaces = RunValue<RowsById<TableFreeBoostAds>>();
bool& isInterstitialRuleLoaded = RunValue(false);

// Amounts and odds both pass through here, so one index means the same boost in either list;
// reorder the columns only for both.
Numbered<int, 8> BoostsOf(const TableCustomerAds& row) {
  return {row.NoBurnt,  row.X2timeCook, row.X2Coins, row.Speed,
          row.Patience, row.FastCook,   row.NMT,     row.NMC};
}

/// The row that pays for every video beyond the table: the last but one.
int RepeatedRow(const RowsById<TableRewardVideo>& rows) { return std::ssize(rows) - 1; }

constexpr int RowOf(VideoPlace place) { return static_cast<int>(place); }

}  // namespace

void LoadRateAds() {
  const auto row = ReadTable<TableRateAds>("RateAds");
  if (!row) return;
  Rate_Num = row->Rate_Num;
  Ads_Num = row->Ads_Num;
  State_AdsWin = row->Ads_Gamewin;
  Ads_On = row->Ads_On;
  SP_Num = row->SP_Num;
  SP_On = row->SP_On;
  TimeCallAds = row->TimeLoadAds;
}

void LoadMaxAds() {
  const auto row = ReadTable<TableAds>("Ads");
  if (row) MaxWatchAds = Predic_User_FREE ? row->VideoAds_Map_PredicFree : row->VideoAds;
}

// The rows share columns but not meaning: row 1 holds amounts, row 2 the odds for them, and row 3
// the store video's gems and state.
void LoadCustomerAds() {
  const auto rows = ReadTable<RowsById<TableCustomerAds>>("CustomerAds", HasRows(1, 3));
  if (!rows) return;
  const TableCustomerAds& amounts = rows->at(1);
  Customerads_coins = amounts.Coins;
  Customerads_gems = amounts.Gems;
  Customerads_HeartIntinifi = amounts.HeartIntinifi;
  Customerads_Boost = BoostsOf(amounts);
  Customerads_State = amounts.State;

  const TableCustomerAds& odds = rows->at(2);
  Per_customerAds_coins = odds.Coins;
  Per_customerAds_gem = odds.Gems;
  Per_customerAds_heart = odds.HeartIntinifi;
  Per_customerAds_boost = BoostsOf(odds);

  const TableCustomerAds& storeVideo = rows->at(3);
  IAPAds_Gem = storeVideo.Gems;
  IAPAds_State = storeVideo.State;
}

void LoadRewardWatchAdsRate() {
  ReadOnce(mapVideos, "RewardWatchVideo",
           [](const auto& rows) { Require(rows.contains(RepeatedRow(rows)), "a row to repeat"); });
  // The row is that of the next video. With five rows, WatchAds 0 takes row 1 and 4 takes row 5;
  // from 5 on there is no such row, and row 4 is used again.
  const TableRewardVideo* row = FindRow(mapVideos, WatchAds + 1);
  if (!row) row = FindRow(mapVideos, RepeatedRow(mapVideos));
  if (!row) return;
  CoinADS = row->Coins;
  GemADS = row->Gems;
  PercentGemAds = row->percent1;
}

void LoadDataAdsIntertitialAds() {
  // The flag is set before the read, so a read that gives no row isn't repeated while the flag
  // stands.
  if (std::exchange(isInterstitialRuleLoaded, true)) return;
  const auto row = ReadTable<game::TableRewardIntertitialAds>("AdsIntertitialReward");
  if (row) TableRewardIntertitialAds = *row;
}

void LoadAdsDecoMission() { ReadOnce(_AdsDecoMission, "AdsDecoMission", HasAtLeast(2)); }

void LoadFreeBoostAdsData(VideoPlace place) {
  using enum VideoPlace;
  ReadOnce(videoPlaces, "FreeBoostAds", HasRows(RowOf(FreeCoins), RowOf(Heart)));
  // Without this return, the `at` calls below would throw on an empty table.
  if (videoPlaces.empty()) return;
  if (const TableFreeBoostAds* row = FindRow(videoPlaces, RowOf(place))) {
    FreeBoostAdsQuantity = row->Quantity;
    FreeBoostAdsReward = row->Reward;
    FreeBoostAdsOnOff = {row->Res1, row->Res2, row->Res3, row->Res4, row->Res5,
                         row->Res6, row->Res7, row->Res8, row->Res9};
  }
  // These times are set whichever place was asked for, even when that place has no row and the
  // quantity, reward and switches stay as they were.
  AdsFreeCoinsTime = videoPlaces.at(RowOf(FreeCoins)).Time;
  AdsGamewinTime = videoPlaces.at(RowOf(WinScreen)).Time;
  AdsHeartTime = videoPlaces.at(RowOf(Heart)).Time;
}

}  // namespace game::ConnectDB
