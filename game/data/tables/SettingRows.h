#pragma once

#include <string>

#include "engine/storage/JsonFields.h"

namespace game {

/// "RateAds": how often the player is asked to rate, watch or buy.
struct TableRateAds {
  int ID = 0, Rate_Num = 0, Ads_Num = 0, Ads_Gamewin = 0, Ads_On = 0, SP_Num = 0, SP_On = 0;
  float TimeLoadAds = 0;
  JSON_FIELDS(ID, Rate_Num, Ads_Num, Ads_Gamewin, Ads_On, SP_Num, SP_On, TimeLoadAds)
};

/// "Ads": videos allowed a day.
struct TableAds {
  int ID = 0, VideoAds = 0, MaxAdsSpinwheel = 0, MaxAdsBuyHeartGamelose = 0;
  int VideoAds_Map_PredicFree = 0;  ///< In place of `VideoAds` for a player unlikely to pay.
  JSON_FIELDS(ID, VideoAds, MaxAdsSpinwheel, MaxAdsBuyHeartGamelose, VideoAds_Map_PredicFree)
};

/// "CustomerAds": row 1 holds what a customer with a video gives, row 2 the odds in percent, and
/// row 3 the store's video.
struct TableCustomerAds {
  int ID = 0, Coins = 0, Gems = 0, HeartIntinifi = 0;
  int NoBurnt = 0, X2timeCook = 0, X2Coins = 0, Speed = 0, Patience = 0, FastCook = 0, NMT = 0,
      NMC = 0;
  int State = 0;
  JSON_FIELDS(ID, Coins, Gems, HeartIntinifi, NoBurnt, X2timeCook, X2Coins, Speed, Patience,
              FastCook, NMT, NMC, State)
};

/// "RewardWatchVideo", by the number of the day's map video.
struct TableRewardVideo {
  int ID = 0, Coins = 0, Gems = 0;
  int percent1 = 0;  ///< The chance that it pays gems.
  JSON_FIELDS(ID, Coins, Gems, percent1)
};

/// "AdsIntertitialReward": when a rewarded video takes the place of an interstitial.
struct TableRewardIntertitialAds {
  int UpgradeCoin = 0, WinAdsCount = 0, LoseRetryAdsCount = 0, OnAdsWin = 0, OnAdsLose = 0;
  JSON_FIELDS(UpgradeCoin, WinAdsCount, LoseRetryAdsCount, OnAdsWin, OnAdsLose)
};

/// The list "AdsDecoMission": the first row pays a mission video (coins, gems or minutes of
/// infinite hearts), the second limits the videos of the look chooser.
struct AdsDecoMission {
  int ID = 0, NumAds = 0;
  int Type1 = 0, NumType1 = 0, Type2 = 0, NumType2 = 0, Type3 = 0, NumType3 = 0;
  int TimeDelay = 0;
  JSON_FIELDS(ID, NumAds, Type1, NumType1, Type2, NumType2, Type3, NumType3, TimeDelay)
};

/// Where a video is offered: the rows of "FreeBoostAds".
enum class VideoPlace {
  MoreCustomers = 1,
  MoreTime,
  SecondChance,
  MissingCoins,
  FreeCoins,
  WinScreen,
  Heart,
};

struct TableFreeBoostAds {
  int ID = 0;
  int Quantity = 0;  ///< Videos a day.
  int Time = 0;      ///< Minutes between two.
  int Reward = 0;
  /// 1 where the restaurant offers it.
  int Res1 = 0, Res2 = 0, Res3 = 0, Res4 = 0, Res5 = 0, Res6 = 0, Res7 = 0, Res8 = 0, Res9 = 0;
  JSON_FIELDS(ID, Quantity, Time, Reward, Res1, Res2, Res3, Res4, Res5, Res6, Res7, Res8, Res9)
};

/// "Language": 1 for each language on offer.
struct TableLanguage {
  int ID = 0;
  int English = 0, Vietnamese = 0, French = 0, Japanese = 0, German = 0, Spanish = 0;
  int Italian = 0, Korean = 0, Russian = 0, Thai = 0, Chinese = 0, Indonesian = 0;
  JSON_FIELDS(ID, English, Vietnamese, French, Japanese, German, Spanish, Italian, Korean, Russian,
              Thai, Chinese, Indonesian)
};

/// The list "VolumeMusic": the map, restaurants 1 to 3, the upgrade screen, restaurants 4 to 7.
struct TableVolumeMusic {
  int ID = 0;
  float Volume = 0;  ///< In tenths.
  std::string Name;
  JSON_FIELDS(ID, Volume, Name)
};

/// "Version": the newest release.
struct TableVersion {
  int ID = 0;
  std::string Version, Title, Content;
  std::string ForceUpdate;  ///< "YES" leaves no way past the update popup.
  std::string State;        ///< "ON" switches the check on.
  int GemX = 0;
  JSON_FIELDS(ID, Version, Title, Content, ForceUpdate, State, GemX)
};

/// "TestButton", by the identifier of each tester's device.
struct TableTestButton {
  std::string DeviceID;
  int State = 0;  ///< 1 opens the QA window.
  int LevelUnlock = 0;
  std::string Name;
  JSON_FIELDS(DeviceID, State, LevelUnlock, Name)
};

/// "CreateTeam".
struct TableCreateTeam {
  int ID = 0, GemCreate = 0, Member = 0;
  JSON_FIELDS(ID, GemCreate, Member)
};

}  // namespace game
