#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/core/RunValue.h"
#include "game/data/tables/EventRows.h"
#include "game/data/tables/LevelRows.h"
#include "game/data/tables/RewardRows.h"
#include "game/data/tables/SettingRows.h"
#include "game/data/tables/StoreRows.h"
#include "game/data/tables/UpgradeRows.h"

/// The game's balance. Each loader reads one table (see TableFile.h) and copies it into
/// `GameSetting` or `Common`, or keeps its rows in the variable declared beside it.
namespace game::ConnectDB {

/// Loads what the game needs from the start, then settles a season that has ended.
void LoadDataGame();

// Levels.

/// Copies a stage of the current restaurant into `GameSetting`. A missing level changes nothing.
void LoadInfoGameplay(std::string_view table, int idLevels, int tier);
void LoadCusNum(std::string_view table, int idLevel);
/// Reads a stage's `NeedToUpgrade`. Throws `BadValue` on a pair that is not two integers.
std::vector<UpgradeHint> ParseUpgradeHints(std::string_view text);
/// Whether the player lacks an upgrade that the stage is balanced for.
bool CheckShowItTimeToUp(int idRes, int idLevel, int rank);
void LoadUnlockFood(int idRes);
/// Empty for a world that has no key table.
const std::map<int, TableControlKey>& LoadIndexRankKey(int mapId);
/// The stage that awards a level's key or card; 1 where the table is silent.
int GetKeyLevel(int levelId, int mapId);
int GetCardLevel(int levelId, int mapId);
/// Rebuilds `GameSetting::LstStar` for the current world.
void InitStar();

// Boosts and upgrades.

struct CookingTime {
  float cook = 0;
  float burn = 0;
};

/// Empty for a restaurant that has no table.
const UpgradeTable& SetUpgradeRest(int idRest);
/// Item `id` of the current restaurant at level `rank`. Each repeats its previous answer if there
/// is no such item or level.
CookingTime GetCookingTime(int id, int rank);
int GetPriceFood(int id, int rank);
int GetSlotMachine(int id, int rank);
/// Mirrors restaurant 1's times and prices in the preferences. It must be the current one.
void LoadPriceFood();
void LoadInfoBosster();
void LoadUpdateCupcake();
void LoadCoinCombo();

// The store and its offers.

void LoadDataShop();
/// Copies kit 1 or 2; nothing for another number.
void LoadStaterKit(int idPack);
void LoadBundle();
void LoadKeyIAP();
void LoadKeysBundle();
void LoadShowSPRest();
void LoadExchanceCoin();
inline auto& tableWeeklyGift = RunValue<std::map<int, TableWeeklyGift>>();
void GetWeekGiftShop();
inline auto& tableDailyGift = RunValue<std::map<int, TableDailyGift>>();
void GetDailyGiftShop();
void LoadGemMapConvert();
/// The coins that one gem pays for; 0 for a restaurant without a rate.
int GetGemRestConvert(int idRest);

// Rewards.

void LoadRewardFullStarRes();
void LoadDataGiftLanmark();
inline auto& firstPurchaseDatas = RunValue<std::vector<FirstPurchaseData>>();
void LoadDataFPE();
void LoadRewardWorld(int id);
void LoadRewardLoginFB();
void LoadThanksUpdate();

// Live events.

inline auto& _tableDailyTask = RunValue<std::map<int, std::vector<TableDailyTask>>>();
void LoadDataDailyTask();
inline auto& _tableGiftDailyTask = RunValue<std::map<int, std::vector<GiftBoxDaily>>>();
void LoadGiftDailyTask();
inline auto& DailyTaskRefresh = RunValue<game::DailyTaskRefresh>();
void LoadDataFreshDailyTask();
inline auto& _tableAchievement = RunValue<std::map<int, TableAchievement>>();
void LoadDataAchievement();
/// Nearest to their next level first, finished ones last.
inline auto& ListAchivementObj = RunValue<std::vector<AchievementObj>>();
void OnSetdataAchie();
void LoadSpinWheelReward();
void LoadDailyBonus();

// The season pass.

inline auto& SeasonPassData = RunValue<std::map<int, SeasonPassItemData>>();
inline auto& SeasonPassRewardData = RunValue<std::map<int, TierRewards>>();
inline auto& LasGiftSSPData = RunValue<std::vector<LastGiftSSPData>>();
inline auto& LastGiftSSPReward = RunValue<RewardList>();
void LoadSeasonPass();
/// Once the season is over, grants what the player reached and never claimed.
void AutoAddDataRewardSSPOutDate();

// Ads.

void LoadRateAds();
void LoadMaxAds();
void LoadCustomerAds();
/// What the next map video of the day pays.
void LoadRewardWatchAdsRate();
inline auto& TableRewardIntertitialAds = RunValue<game::TableRewardIntertitialAds>();
void LoadDataAdsIntertitialAds();
void LoadAdsDecoMission();
void LoadFreeBoostAdsData(VideoPlace place);

// Settings.

void LoadCoutryLanguage();
void LoadVolumeMusic();
void LoadInfoVersion();
void LoadVersionBundle();
void LoadInfoTestButton();
void LoadDataCreateTeam();

}  // namespace game::ConnectDB
