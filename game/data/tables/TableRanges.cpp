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
#include "game/data/tables/LevelRows.h"
#include "game/data/tables/SettingRows.h"
#include "game/data/tables/UpgradeRows.h"

namespace game::ConnectDB {
namespace {

constexpr double kLastLevel = GameData::TOTAL_LEVEL_WORLD2;
constexpr double kLastStage = GameData::kLastStage;
constexpr double kLastBoost = kBoostCount;
/// The highest dish number of any kitchen.
constexpr double kLastDish = 13;
/// Whoever is asked to pay more than this would never save up for it.
constexpr double kDearest = 1'000'000;
/// Of anything measured in seconds in a level.
constexpr double kLongest = 600;
constexpr double kMostGuests = 999;
constexpr double kNever = 999;  ///< The level of what no level unlocks.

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

constexpr std::array kCusOrder{
    TABLE_FIELD(TableCusOrder, IdFood1, 1, kLastDish),
    TABLE_FIELD(TableCusOrder, IdFood2, 0, kLastDish),
    TABLE_FIELD(TableCusOrder, IdFood3, 0, kLastDish),
};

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

constexpr std::array kBoostShop{
    TABLE_FIELD(TableBoostShop, PriceBoost, 0, kDearest),
    TABLE_FIELD(TableBoostShop, Infor, 0, 100),
    TABLE_FIELD(TableBoostShop, LevelUnlock, 0, kNever),
    TABLE_FIELD(TableBoostShop, BonusX3, 0, 100),
    TABLE_FIELD(TableBoostShop, Quantity, 0, 99),
};

constexpr std::array kCupcakeUp{
    TABLE_FIELD(TableCupcakeUp, Up1, 0, 999),     TABLE_FIELD(TableCupcakeUp, Up2, 0, 999),
    TABLE_FIELD(TableCupcakeUp, Up3, 0, 999),     TABLE_FIELD(TableCupcakeUp, Up4, 0, 999),
    TABLE_FIELD(TableCupcakeUp, Up5, 0, 999),     TABLE_FIELD(TableCupcakeUp, Up6, 0, 999),
    TABLE_FIELD(TableCupcakeUp, BuyTime, 0, 999),
};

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

constexpr Range kVersionValues[] = {
    {"login_facbook", 0, 1},
    {"flag_testbtn", 0, 1},
    {"Polycy_remote", 0, 1},
    {"TimeDelayCus", 0, 30},  ///< Seconds before the first guest.
};

}  // namespace

RowRanges<TableGameplay> RangesOf(const TableGameplay*) { return {kGameplay}; }
/// A level has at least one guest.
RowRanges<TableCusOrder> RangesOf(const TableCusOrder*) {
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

std::optional<Range> RangeOfVersionValue(std::string_view name) {
  for (const Range& range : kVersionValues) {
    if (range.name == name) return range;
  }
  return std::nullopt;
}

}  // namespace game::ConnectDB
