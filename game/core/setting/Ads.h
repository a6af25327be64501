#pragma once

#include <array>

#include "game/core/Enums.h"
#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// How often ads, offers and rate requests may appear, and how far their counters have come.
namespace game::GameSetting {

inline int& Rate_Num = RunValue(5);   ///< Wins between rate requests.
inline int& _showRate = RunValue(0);  ///< Wins so far.

inline int& Ads_On = RunValue(1);        ///< Interstitials at all.
inline int& State_AdsWin = RunValue(0);  ///< Interstitials after a level.
inline int& Ads_Num = RunValue(3);       ///< Level ends between them.
/// Seconds that the loading cover stays before an ad.
inline float& TimeCallAds = RunValue(0.0f);
/// 1 where the map shows an interstitial on entry and restarts its videos every half hour.
inline int& ADS_COUNTRY = RunValue(0);
/// An interstitial is due when the limited offer closes.
inline bool& isAdsStaterPack = RunValue(false);
inline int& _NumberWinAds = RunValue(0);

// Automatic starter-pack offers.
inline int& SP_On = RunValue(1);
inline int& SP_Num = RunValue(4);                    ///< Level ends between them.
inline int& _showSP = RunValue(0);                   ///< Level ends so far.
inline auto& SP_Res = RunValue<Numbered<int, 9>>();  ///< 1 in the restaurants that have them.

// The map's videos.
inline int& MaxWatchAds = RunValue(0);    ///< For each day.
inline int& typeRewardAds = RunValue(0);  ///< 0 for coins, otherwise gems.
inline bool& isWatchAdsMap = RunValue(false);

// Free boosts for videos, as loaded for the place that last asked.
inline int& FreeBoostAdsQuantity = RunValue(0);
inline int& FreeBoostAdsReward = RunValue(0);
inline auto& FreeBoostAdsOnOff = RunValue<std::array<int, 9>>();  ///< Restaurant 1 is element 0.

// Waiting times between videos.
inline int& AdsFreeCoinsTime = RunValue(0);
inline int& AdsGamewinTime = RunValue(0);
inline int& AdsHeartTime = RunValue(0);

// What a customer who offers a video gives, and the percentage of each gift.
inline int& Customerads_State = RunValue(0);
inline int& Customerads_coins = RunValue(0);
inline int& Customerads_gems = RunValue(0);
inline int& Customerads_HeartIntinifi = RunValue(0);
inline auto& Customerads_Boost = RunValue<Numbered<int, 8>>();
inline int& Per_customerAds_coins = RunValue(0);
inline int& Per_customerAds_gem = RunValue(0);
inline int& Per_customerAds_heart = RunValue(0);
inline auto& Per_customerAds_boost = RunValue<Numbered<int, 8>>();

// The store's video item.
inline int& IAPAds_Gem = RunValue(0);
inline int& IAPAds_State = RunValue(0);

// What remote configuration predicts of this player.
inline auto& TypeOfPredict = RunValue(PredictionRemote::DEFAULT);
inline bool& Predic_User_FREE = RunValue(false);
inline bool& Predic_User_Mid = RunValue(false);
inline bool& Predic_User_IAP = RunValue(false);

}  // namespace game::GameSetting
