// The numbers that a downloaded table may hold. A row with a number outside its range is replaced
// by the row that the game ships, or left out where the game ships none. The bounds are wide: they
// keep out what cannot be played or shown, not what is merely unusual, and a field that the game
// does not read has none. Where 0 is what a field that was left out reads as and does no harm, 0
// is in the range.

#include "game/data/tables/TableRanges.h"

#include <array>

#include "game/core/BoostType.h"
#include "game/core/Common.h"
#include "game/core/GameData.h"
#include "game/data/RewardType.h"
#include "game/data/tables/DecorationRows.h"
#include "game/data/tables/EventRows.h"
#include "game/data/tables/LevelRows.h"
#include "game/data/tables/RewardRows.h"
#include "game/data/tables/SettingRows.h"
#include "game/data/tables/StoreRows.h"
#include "game/data/tables/UpgradeRows.h"

namespace game::ConnectDB {
namespace {

// Taken from the game's own constants, so the bounds move along when levels, stages or boosts are
// added.
constexpr double kLastLevel = GameData::TOTAL_LEVEL_WORLD2;
constexpr double kLastStage = GameData::kLastStage;
constexpr double kLastBoost = kBoostCount;
/// The highest dish number of any kitchen.
constexpr double kLastDish = 13;
/// Whoever is asked to pay more than this would never save up for it.
constexpr double kDearest = 1'000'000;
/// Of anything measured in seconds in a level.
constexpr double kLongest = 600;
// Limits both the guests that a level names in `CusNum` and the number of rows in its list of
// orders.
constexpr double kMostGuests = 999;
constexpr double kNever = 999;  ///< The level of what no level unlocks.
/// Of anything given at once. The balances stop at what the bars show anyway.
constexpr double kMostGiven = 1'000'000;
// 44,640 minutes.
constexpr double kMonth = 31 * 24 * 60;  ///< In minutes, of a gift's period or infinite hearts.
// Rewards are checked by their number in the enumeration. One that is added with a higher number
// than this is out of range in every table until this line names it.
constexpr double kLastReward = static_cast<int>(REWARD_TYPE::Emoji_puppy_3);
// Usable only where a field is a percentage in every row. Tables that keep amounts in one row and
// odds in another need the wider bound of the amounts.
constexpr double kPercent = 100;
constexpr double kManyADay = 1'000;  ///< Videos, swaps, or anything else counted in a day.

// Each entry names a row type, one of its fields, and the lowest and highest value allowed. The
// times that start at 1 and the goal refuse the 0 that a left-out field reads as. `Boost` is the
// one field in these tables that may be negative, so whoever reads it must be ready for -1 before
// using it as an index.
constexpr std::array kGameplay{
    TABLE_FIELD(TableGameplay, Mode, 0, 1),
    TABLE_FIELD(TableGameplay, Type, 1, 3),
    TABLE_FIELD(TableGameplay, Codition, 0, 3),
    TABLE_FIELD(TableGameplay, CusNum, 1, kMostGuests),
    TABLE_FIELD(TableGameplay, Goal, 1, 99'999),
    TABLE_FIELD(TableGameplay, TimeWait, 1, kLongest),
    TABLE_FIELD(TableGameplay, TimeInit, 1, 60),
    TABLE_FIELD(TableGameplay, TimeCombo, 1, 60),
    TABLE_FIELD(TableGameplay, ExtraTime, 0, kLongest),
    TABLE_FIELD(TableGameplay, RewardGem, 0, 100),
    TABLE_FIELD(TableGameplay, FlagHard, 0, 1),
    TABLE_FIELD(TableGameplay, GemRewardHard, 0, 2),
    TABLE_FIELD(TableGameplay, Boost, -1, kLastBoost),
};

// The first dish is required and the others are not: an order of 5, 0, 0 passes, while 0, 5, 0 is
// refused.
constexpr std::array kCusOrder{
    TABLE_FIELD(TableCusOrder, IdFood1, 1, kLastDish),
    TABLE_FIELD(TableCusOrder, IdFood2, 0, kLastDish),
    TABLE_FIELD(TableCusOrder, IdFood3, 0, kLastDish),
};

// Neither may be left out, since 0 is below both ranges.
constexpr std::array kControlKey{
    TABLE_FIELD(TableControlKey, Key, 1, kLastStage),
    TABLE_FIELD(TableControlKey, Card, 1, kLastStage),
};

/// The level from which each dish is on the menu.
constexpr std::array kFood{
    TABLE_FIELD(TableFood, Food1, 0, kNever),  TABLE_FIELD(TableFood, Food2, 0, kNever),
    TABLE_FIELD(TableFood, Food3, 0, kNever),  TABLE_FIELD(TableFood, Food4, 0, kNever),
    TABLE_FIELD(TableFood, Food5, 0, kNever),  TABLE_FIELD(TableFood, Food6, 0, kNever),
    TABLE_FIELD(TableFood, Food7, 0, kNever),  TABLE_FIELD(TableFood, Food8, 0, kNever),
    TABLE_FIELD(TableFood, Food9, 0, kNever),  TABLE_FIELD(TableFood, Food10, 0, kNever),
    TABLE_FIELD(TableFood, Food11, 0, kNever),
};

// `levelUnlock` ends at the last level and not at `kNever`, unlike the unlock levels of dishes and
// boosts. `Index` has to span both of its meanings, so a cooking time is held to no tighter bound
// than a price.
constexpr std::array kUpgrade{
    TABLE_FIELD(TableUpgrade, Index, 0, kDearest),  // Seconds to cook, or a price.
    TABLE_FIELD(TableUpgrade, Price, 0, kDearest),
    TABLE_FIELD(TableUpgrade, levelUnlock, 0, kLastLevel),
    TABLE_FIELD(TableUpgrade, Price2, 0, kDearest),
    TABLE_FIELD(TableUpgrade, Recomment, 0, 999),
    TABLE_FIELD(TableUpgrade, TimeBurn, 0, kLongest),
    TABLE_FIELD(TableUpgrade, Slot, 0, 9),
    TABLE_FIELD(TableUpgrade, Type, 0, 2),
};

// `LevelUnlock` goes up to `kNever`, so a boost that no level unlocks is still a valid row.
constexpr std::array kBoostShop{
    TABLE_FIELD(TableBoostShop, PriceBoost, 0, kDearest),
    TABLE_FIELD(TableBoostShop, Infor, 0, 100),
    TABLE_FIELD(TableBoostShop, LevelUnlock, 0, kNever),
    TABLE_FIELD(TableBoostShop, BonusX3, 0, 100),
    TABLE_FIELD(TableBoostShop, Quantity, 0, 99),
};

// One loose bound of 999 serves all of them, and 0 passes, so a step that the table leaves out
// does not cost it the row.
constexpr std::array kCupcakeUp{
    TABLE_FIELD(TableCupcakeUp, Up1, 0, 999),     TABLE_FIELD(TableCupcakeUp, Up2, 0, 999),
    TABLE_FIELD(TableCupcakeUp, Up3, 0, 999),     TABLE_FIELD(TableCupcakeUp, Up4, 0, 999),
    TABLE_FIELD(TableCupcakeUp, Up5, 0, 999),     TABLE_FIELD(TableCupcakeUp, Up6, 0, 999),
    TABLE_FIELD(TableCupcakeUp, BuyTime, 0, 999),
};

// The combos share one bound. `timeAddCoin` is held much lower, to 60.
constexpr std::array kCoinCombo{
    TABLE_FIELD(TableCoinCombo, Combo3, 0, 9'999),   TABLE_FIELD(TableCoinCombo, Combo4, 0, 9'999),
    TABLE_FIELD(TableCoinCombo, Combo5, 0, 9'999),   TABLE_FIELD(TableCoinCombo, Combo6, 0, 9'999),
    TABLE_FIELD(TableCoinCombo, Combo7, 0, 9'999),   TABLE_FIELD(TableCoinCombo, Combo8, 0, 9'999),
    TABLE_FIELD(TableCoinCombo, timeAddCoin, 0, 60),
};

/// The rating prompt and the offers come every so many wins, so none of these may be 0.
constexpr std::array kRateAds{
    TABLE_FIELD(TableRateAds, Rate_Num, 1, 1'000), TABLE_FIELD(TableRateAds, Ads_Num, 1, 1'000),
    TABLE_FIELD(TableRateAds, Ads_Gamewin, 0, 1),  TABLE_FIELD(TableRateAds, Ads_On, 0, 1),
    TABLE_FIELD(TableRateAds, SP_Num, 1, 1'000),   TABLE_FIELD(TableRateAds, SP_On, 0, 1),
    TABLE_FIELD(TableRateAds, TimeLoadAds, 0, 60),
};

// The shop, its offers and its gifts.

constexpr std::array kShop{
    TABLE_FIELD(TableShop, Coins, 0, kMostGiven), TABLE_FIELD(TableShop, Coins2, 0, kMostGiven),
    TABLE_FIELD(TableShop, Gems, 0, kMostGiven),  TABLE_FIELD(TableShop, Gems2, 0, kMostGiven),
    TABLE_FIELD(TableShop, Bonus, 0, 1'000),      TABLE_FIELD(TableShop, AllBoost, 0, 99),
    TABLE_FIELD(TableShop, IH, 0, kMonth),
};
// `Times` may run to 8,760 hours, which is a year. `Offer` has no range because any value but 0
// means the same. The text in `IDBoost` cannot be given a range of numbers; the loader's own check
// parses it.
constexpr std::array kStarterKit{
    TABLE_FIELD(TableStarterKit, Gem, 0, kMostGiven),
    TABLE_FIELD(TableStarterKit, Coin, 0, kMostGiven),
    TABLE_FIELD(TableStarterKit, AllBoost, 0, 99),
    TABLE_FIELD(TableStarterKit, Times, 0, 24 * 365),  // Hours.
};
// If a downloaded row 1 breaks one of these, the shipped row 1 takes its place and the rest of the
// download is kept.
constexpr std::array kBundle{
    TABLE_FIELD(TableBundle, Gem, 0, kMostGiven),
    TABLE_FIELD(TableBundle, AllBoost, 0, 99),
};
// The offers are read as a list, which counts as one row. A single offer with, say, a `CoinPrice`
// of -1 therefore rejects the whole downloaded list, and the shipped list is read.
constexpr std::array kExchangeOffer{
    TABLE_FIELD(ItemExchanceCoinData, ID, 0, kLastReward),
    TABLE_FIELD(ItemExchanceCoinData, MaxValue, 0, kMostGiven),
    TABLE_FIELD(ItemExchanceCoinData, CoinPrice, 0, kDearest),
};
// The rewards and their quantities are text here, so they are tested by parsing them in
// `GetWeekGiftShop` and not by a range.
constexpr std::array kWeeklyGift{
    TABLE_FIELD(TableWeeklyGift, GemBuy, 0, kDearest),
    TABLE_FIELD(TableWeeklyGift, Time, 0, kMonth),
};
// A bad row that the shipped table cannot replace is left out before the loader checks for gaps.
// Of rows 1 to 3, losing row 2 leaves the keys 1 and 3, and the check for two rows in sequence
// fails; losing row 3 leaves 1 and 2, which pass.
constexpr std::array kDailyGift{
    TABLE_FIELD(TableDailyGift, Reward, 0, kLastReward),
    TABLE_FIELD(TableDailyGift, Quantity, 0, kMostGiven),
    TABLE_FIELD(TableDailyGift, GemBuy, 0, kDearest),
    TABLE_FIELD(TableDailyGift, Time, 0, kMonth),
};
/// A gem buys at least a coin.
constexpr std::array kConvertGem{TABLE_FIELD(TableConvertGem, Value, 1, kDearest)};

// Rewards.

constexpr std::array kReward{
    TABLE_FIELD(FirstPurchaseData, Type, 0, kLastReward),
    TABLE_FIELD(FirstPurchaseData, Quantity, 0, kMostGiven),
};
// The same bounds as for `kReward`, but each entry is tied to its row type, so the two tables
// cannot share one array.
constexpr std::array kMysteryPrize{
    TABLE_FIELD(GiftboxLandmarkData, Type, 0, kLastReward),
    TABLE_FIELD(GiftboxLandmarkData, Quantity, 0, kMostGiven),
};
// The hearts are bounded as a time in minutes and not as a count.
constexpr std::array kAllStars{
    TABLE_FIELD(TableRewardFullStarRes, Heart_intiny, 0, kMonth),
    TABLE_FIELD(TableRewardFullStarRes, DoubleCoin, 0, 99),
    TABLE_FIELD(TableRewardFullStarRes, Cupcake, 0, 99),
    TABLE_FIELD(TableRewardFullStarRes, Gem, 0, kMostGiven),
};
// `Heart` is a time, hence the month; the three boosts are counts.
constexpr std::array kCompleteWorld{
    TABLE_FIELD(TableCompleteWorld, Coin, 0, kMostGiven),
    TABLE_FIELD(TableCompleteWorld, Gem, 0, kMostGiven),
    TABLE_FIELD(TableCompleteWorld, Heart, 0, kMonth),
    TABLE_FIELD(TableCompleteWorld, Boost1, 0, 99),
    TABLE_FIELD(TableCompleteWorld, Boost2, 0, 99),
    TABLE_FIELD(TableCompleteWorld, Boost3, 0, 99),
};
// The gems are an amount and the hearts a time, so their upper bounds differ: 1,000,000 against
// 44,640.
constexpr std::array kFBLogin{
    TABLE_FIELD(TableFBLogin, RewardGem, 0, kMostGiven),
    TABLE_FIELD(TableFBLogin, RewardHeart, 0, kMonth),
};
constexpr std::array kThanksUpdate{TABLE_FIELD(TableThanksUpdate, CoinReward, 0, kMostGiven)};
// `RewardIH` is bounded in minutes, like the other infinite hearts.
constexpr std::array kRestaurantGift{
    TABLE_FIELD(TableRewardRest, RewardGems, 0, kMostGiven),
    TABLE_FIELD(TableRewardRest, RewardCoins, 0, kMostGiven),
    TABLE_FIELD(TableRewardRest, RewardIH, 0, kMonth),
};

// Live events.

constexpr std::array kDailyTask{
    TABLE_FIELD(TableDailyTask, Goal, 1, kMostGiven),
    TABLE_FIELD(TableDailyTask, RewardMedal, 0, kMostGiven),
    TABLE_FIELD(TableDailyTask, RewardType, 0, kLastReward),
    TABLE_FIELD(TableDailyTask, RewardNum, 0, kMostGiven),
};
// Three pairs of a reward type and its number. Each field is checked alone, and 0 passes in all of
// them, so a chest with fewer than three gifts is accepted.
constexpr std::array kDailyTaskChest{
    TABLE_FIELD(GiftBoxDaily, Type1, 0, kLastReward),
    TABLE_FIELD(GiftBoxDaily, Num1, 0, kMostGiven),
    TABLE_FIELD(GiftBoxDaily, TypeBoost1, 0, kLastReward),
    TABLE_FIELD(GiftBoxDaily, Numboost1, 0, kMostGiven),
    TABLE_FIELD(GiftBoxDaily, TypeBoost2, 0, kLastReward),
    TABLE_FIELD(GiftBoxDaily, Numboost2, 0, kMostGiven),
};
// The price is a pair too: `Typeprice` is a reward number and `Numprice` how much of it, bounded
// as a price.
constexpr std::array kTaskSwap{
    TABLE_FIELD(game::DailyTaskRefresh, Typeprice, 0, kLastReward),
    TABLE_FIELD(game::DailyTaskRefresh, Numprice, 0, kDearest),
    TABLE_FIELD(game::DailyTaskRefresh, NumAds, 0, kManyADay),
};
// `NumAchivement` stops at 5 because the row has five levels and five rewards. Raising it takes
// more fields in the row first.
constexpr std::array kAchievement{
    TABLE_FIELD(TableAchievement, Level1, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Level2, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Level3, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Level4, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Level5, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Reward1, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Reward2, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Reward3, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Reward4, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, Reward5, 0, kMostGiven),
    TABLE_FIELD(TableAchievement, NumAchivement, 0, 5),
};
// Only the points are bounded here. 0 is accepted, so a tier may ask for none.
constexpr std::array kSeasonTier{TABLE_FIELD(SeasonPassItemData, Point, 0, kMostGiven)};
// `levelx3Point` is a level and may be `kNever`, while `Point` is an amount.
constexpr std::array kSeasonLastGift{
    TABLE_FIELD(LastGiftSSPData, Point, 0, kMostGiven),
    TABLE_FIELD(LastGiftSSPData, levelx3Point, 0, kNever),
};
/// Row 1 holds the prizes, row 2 their odds in percent and the costs of a spin.
constexpr std::array kSpinWheel{
    TABLE_FIELD(TableSpinWheel, Gem1, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Gem2, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Coins, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Boost1, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Boost2, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Boost3, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Boost4, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, Hearts, 0, kMostGiven),
    TABLE_FIELD(TableSpinWheel, CoinsToSpine, 0, kDearest),
    TABLE_FIELD(TableSpinWheel, FreeSpin, 0, kManyADay),
    TABLE_FIELD(TableSpinWheel, GemToSpin, 0, kDearest),
    TABLE_FIELD(TableSpinWheel, AdsSpin, 0, kManyADay),
};
// `Boost` is the number of a boost and not a quantity, so it ends at the last boost. 0 passes for
// a day without one.
constexpr std::array kDailyBonus{
    TABLE_FIELD(TableDailyBonus, Coins, 0, kMostGiven),
    TABLE_FIELD(TableDailyBonus, Gems, 0, kMostGiven),
    TABLE_FIELD(TableDailyBonus, intHeart, 0, kMonth),
    TABLE_FIELD(TableDailyBonus, Boost, 0, kLastBoost),
};

// Videos and the other settings.

constexpr std::array kAds{
    TABLE_FIELD(TableAds, VideoAds, 0, kManyADay),
    TABLE_FIELD(TableAds, MaxAdsSpinwheel, 0, kManyADay),
    TABLE_FIELD(TableAds, MaxAdsBuyHeartGamelose, 0, kManyADay),
    TABLE_FIELD(TableAds, VideoAds_Map_PredicFree, 0, kManyADay),
};
/// Row 1 holds amounts, row 2 odds in percent, row 3 the store's video.
constexpr std::array kCustomerAds{
    TABLE_FIELD(TableCustomerAds, Coins, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, Gems, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, HeartIntinifi, 0, kMonth),
    TABLE_FIELD(TableCustomerAds, NoBurnt, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, X2timeCook, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, X2Coins, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, Speed, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, Patience, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, FastCook, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, NMT, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, NMC, 0, kMostGiven),
    TABLE_FIELD(TableCustomerAds, State, 0, 9),
};
// Here `percent1` is a chance in every row, which allows the true limit of 100.
constexpr std::array kMapVideo{
    TABLE_FIELD(TableRewardVideo, Coins, 0, kMostGiven),
    TABLE_FIELD(TableRewardVideo, Gems, 0, kMostGiven),
    TABLE_FIELD(TableRewardVideo, percent1, 0, kPercent),
};
// The last two are switches and take only 0 or 1; the counts before them are per day.
constexpr std::array kVideoForInterstitial{
    TABLE_FIELD(game::TableRewardIntertitialAds, UpgradeCoin, 0, kMostGiven),
    TABLE_FIELD(game::TableRewardIntertitialAds, WinAdsCount, 0, kManyADay),
    TABLE_FIELD(game::TableRewardIntertitialAds, LoseRetryAdsCount, 0, kManyADay),
    TABLE_FIELD(game::TableRewardIntertitialAds, OnAdsWin, 0, 1),
    TABLE_FIELD(game::TableRewardIntertitialAds, OnAdsLose, 0, 1),
};
// A reward number may mean coins, gems or minutes of hearts, depending on the type beside it, so
// all three take the widest of those bounds and not the month.
constexpr std::array kMissionVideo{
    TABLE_FIELD(game::AdsDecoMission, NumAds, 0, kManyADay),
    TABLE_FIELD(game::AdsDecoMission, NumType1, 0, kMostGiven),
    TABLE_FIELD(game::AdsDecoMission, NumType2, 0, kMostGiven),
    TABLE_FIELD(game::AdsDecoMission, NumType3, 0, kMostGiven),
    TABLE_FIELD(game::AdsDecoMission, TimeDelay, 0, kMonth),
};
// `Gem` is held to the bound of a price and `Card` to that of an amount. Both are 1,000,000 at
// present, but they would part if either constant changed.
constexpr std::array kDecorationMission{
    TABLE_FIELD(game::MisionData, Card, 0, kMostGiven),
    TABLE_FIELD(game::MisionData, Gem, 0, kDearest),
};
// `CountNeed` starts at 1, so a mission that leaves out its goal is refused. The rewards may be 0,
// which lets a mission have fewer than three.
constexpr std::array kBigMission{
    TABLE_FIELD(game::MissionBigData, CountNeed, 1, kMostGiven),
    TABLE_FIELD(game::MissionBigData, TypeReward1, 0, kLastReward),
    TABLE_FIELD(game::MissionBigData, NumberReward1, 0, kMostGiven),
    TABLE_FIELD(game::MissionBigData, TypeReward2, 0, kLastReward),
    TABLE_FIELD(game::MissionBigData, NumberReward2, 0, kMostGiven),
    TABLE_FIELD(game::MissionBigData, TypeReward3, 0, kLastReward),
    TABLE_FIELD(game::MissionBigData, NumberReward3, 0, kMostGiven),
};
// `Time` is in minutes and may be 0, which leaves no wait between two videos.
constexpr std::array kVideoPlace{
    TABLE_FIELD(TableFreeBoostAds, Quantity, 0, kManyADay),
    TABLE_FIELD(TableFreeBoostAds, Time, 0, kMonth),
    TABLE_FIELD(TableFreeBoostAds, Reward, 0, kMostGiven),
};
// Volumes are in tenths and `LoadVolumeMusic` divides them by 10, so this keeps the result between
// 0 and 1. The table is a list: one volume of 11 sends the reader to the shipped file for all of
// them.
constexpr std::array kMusicVolume{TABLE_FIELD(TableVolumeMusic, Volume, 0, 10)};
// 0 gems is a valid price, which makes a team free to create.
constexpr std::array kCreateTeam{
    TABLE_FIELD(TableCreateTeam, GemCreate, 0, kDearest),
    TABLE_FIELD(TableCreateTeam, Member, 0, 1'000),
};

// These values are looked up by name and belong to no row type, so they are written out without
// `TABLE_FIELD`. The names must match what the caller asks for letter by letter, odd spelling
// included; a name that differs is simply not found.
constexpr Range kVersionValues[] = {
    {"login_facbook", 0, 1},
    {"flag_testbtn", 0, 1},
    {"Polycy_remote", 0, 1},
    {"TimeDelayCus", 0, 30},  ///< Seconds before the first guest.
};

}  // namespace

// The pointer only selects the overload by its type. It has no name and is never read, so a null
// pointer of the right type will do. The same goes for each `RangesOf` below.
RowRanges<TableGameplay> RangesOf(const TableGameplay*) { return {kGameplay}; }
/// A level has at least one guest.
RowRanges<TableCusOrder> RangesOf(const TableCusOrder*) {
  // The two numbers after the ranges limit how many rows the list may have, here 1 to 999. The
  // cast is needed because `kMostGuests` is a double, like the other bounds.
  return {kCusOrder, 1, static_cast<size_t>(kMostGuests)};
}
RowRanges<TableControlKey> RangesOf(const TableControlKey*) { return {kControlKey}; }
RowRanges<TableFood> RangesOf(const TableFood*) { return {kFood}; }
/// An item has a row for each of its levels.
RowRanges<TableUpgrade> RangesOf(const TableUpgrade*) { return {kUpgrade, Common::MaxUpgrade}; }
RowRanges<TableBoostShop> RangesOf(const TableBoostShop*) { return {kBoostShop}; }
RowRanges<TableCupcakeUp> RangesOf(const TableCupcakeUp*) { return {kCupcakeUp}; }
RowRanges<TableCoinCombo> RangesOf(const TableCoinCombo*) { return {kCoinCombo}; }
RowRanges<TableRateAds> RangesOf(const TableRateAds*) { return {kRateAds}; }
RowRanges<game::TableShop> RangesOf(const game::TableShop*) { return {kShop}; }
RowRanges<game::TableStarterKit> RangesOf(const game::TableStarterKit*) { return {kStarterKit}; }
RowRanges<game::TableBundle> RangesOf(const game::TableBundle*) { return {kBundle}; }
RowRanges<game::ItemExchanceCoinData> RangesOf(const game::ItemExchanceCoinData*) {
  // No limit on the number of rows is given, so only the fields of the offers are tested.
  // `LoadExchanceCoin` handles an empty list itself.
  return {kExchangeOffer};
}
RowRanges<game::TableWeeklyGift> RangesOf(const game::TableWeeklyGift*) { return {kWeeklyGift}; }
RowRanges<game::TableDailyGift> RangesOf(const game::TableDailyGift*) { return {kDailyGift}; }
// Ranges are applied before the loader's own check. A downloaded rate of 0 is thus swapped for the
// shipped row first, and `LoadGemMapConvert` then sees a complete table.
RowRanges<game::TableConvertGem> RangesOf(const game::TableConvertGem*) { return {kConvertGem}; }
RowRanges<game::FirstPurchaseData> RangesOf(const game::FirstPurchaseData*) { return {kReward}; }
RowRanges<game::GiftboxLandmarkData> RangesOf(const game::GiftboxLandmarkData*) {
  return {kMysteryPrize};
}
RowRanges<game::TableRewardFullStarRes> RangesOf(const game::TableRewardFullStarRes*) {
  return {kAllStars};
}
RowRanges<game::TableCompleteWorld> RangesOf(const game::TableCompleteWorld*) {
  return {kCompleteWorld};
}
RowRanges<game::TableFBLogin> RangesOf(const game::TableFBLogin*) { return {kFBLogin}; }
RowRanges<game::TableThanksUpdate> RangesOf(const game::TableThanksUpdate*) {
  return {kThanksUpdate};
}
RowRanges<game::TableRewardRest> RangesOf(const game::TableRewardRest*) {
  return {kRestaurantGift};
}
RowRanges<game::TableDailyTask> RangesOf(const game::TableDailyTask*) { return {kDailyTask}; }
RowRanges<game::GiftBoxDaily> RangesOf(const game::GiftBoxDaily*) { return {kDailyTaskChest}; }
RowRanges<game::DailyTaskRefresh> RangesOf(const game::DailyTaskRefresh*) { return {kTaskSwap}; }
RowRanges<game::TableAchievement> RangesOf(const game::TableAchievement*) { return {kAchievement}; }
RowRanges<game::SeasonPassItemData> RangesOf(const game::SeasonPassItemData*) {
  return {kSeasonTier};
}
RowRanges<game::LastGiftSSPData> RangesOf(const game::LastGiftSSPData*) {
  return {kSeasonLastGift};
}
// One set of ranges covers both rows of the wheel, although the same field is a prize in one and
// its odds in the other.
RowRanges<game::TableSpinWheel> RangesOf(const game::TableSpinWheel*) { return {kSpinWheel}; }
RowRanges<game::TableDailyBonus> RangesOf(const game::TableDailyBonus*) { return {kDailyBonus}; }
RowRanges<game::TableAds> RangesOf(const game::TableAds*) { return {kAds}; }
// Shared by all three rows as well, so odds above 100 in row 2 are not caught here.
RowRanges<game::TableCustomerAds> RangesOf(const game::TableCustomerAds*) { return {kCustomerAds}; }
RowRanges<game::TableRewardVideo> RangesOf(const game::TableRewardVideo*) { return {kMapVideo}; }
RowRanges<game::TableRewardIntertitialAds> RangesOf(const game::TableRewardIntertitialAds*) {
  return {kVideoForInterstitial};
}
RowRanges<game::AdsDecoMission> RangesOf(const game::AdsDecoMission*) { return {kMissionVideo}; }
RowRanges<game::MisionData> RangesOf(const game::MisionData*) { return {kDecorationMission}; }
RowRanges<game::MissionBigData> RangesOf(const game::MissionBigData*) { return {kBigMission}; }
// Covers every `VideoPlace`, since each place is one row of this type.
RowRanges<game::TableFreeBoostAds> RangesOf(const game::TableFreeBoostAds*) {
  return {kVideoPlace};
}
RowRanges<game::TableVolumeMusic> RangesOf(const game::TableVolumeMusic*) { return {kMusicVolume}; }
RowRanges<game::TableCreateTeam> RangesOf(const game::TableCreateTeam*) { return {kCreateTeam}; }

// Gives a copy of the range, or nothing for a name that has no bounds in the list. Nothing
// therefore means "not limited here" and not "invalid".
std::optional<Range> RangeOfVersionValue(std::string_view name) {
  for (const Range& range : kVersionValues) {
    // The whole name is compared and case counts: "timedelaycus" does not find "TimeDelayCus".
    if (range.name == name) return range;
  }
  return std::nullopt;
}

}  // namespace game::ConnectDB
