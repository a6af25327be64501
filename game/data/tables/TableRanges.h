#pragma once

#include <fmt/core.h>

#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

struct AdsDecoMission;
struct DailyTaskRefresh;
struct FirstPurchaseData;
struct GiftBoxDaily;
struct GiftboxLandmarkData;
struct ItemExchanceCoinData;
struct LastGiftSSPData;
struct MisionData;
struct MissionBigData;
struct SeasonPassItemData;
struct TableAchievement;
struct TableAds;
struct TableBoostShop;
struct TableBundle;
struct TableCoinCombo;
struct TableCompleteWorld;
struct TableControlKey;
struct TableConvertGem;
struct TableCreateTeam;
struct TableCupcakeUp;
struct TableCusOrder;
struct TableCustomerAds;
struct TableDailyBonus;
struct TableDailyGift;
struct TableDailyTask;
struct TableFBLogin;
struct TableFood;
struct TableFreeBoostAds;
struct TableGameplay;
struct TableRateAds;
struct TableRewardFullStarRes;
struct TableRewardIntertitialAds;
struct TableRewardRest;
struct TableRewardVideo;
struct TableShop;
struct TableSpinWheel;
struct TableStarterKit;
struct TableThanksUpdate;
struct TableUpgrade;
struct TableVolumeMusic;
struct TableWeeklyGift;

/// What a downloaded number may be. A number outside its range is well formed but absurd: a level
/// without guests never ends, and one with a goal of two billion cannot be won.
namespace ConnectDB {

struct Range {
  std::string_view name;
  double lowest, highest;

  /// Why `value` is not in it. NaN is in no range.
  std::optional<std::string> Fault(double value) const {
    if (value >= lowest && value <= highest) return std::nullopt;
    return fmt::format("{} {} is not from {} to {}", name, value, lowest, highest);
  }
};

/// The ranges of the numbers of one kind of row, and how many of them a list of them may hold.
template <class Row>
struct RowRanges {
  struct Field {
    Range range;
    double (*of)(const Row&);
  };
  std::span<const Field> fields;
  size_t fewestInList = 0, mostInList = SIZE_MAX;
};

#define TABLE_FIELD(Row, field, lowest, highest)                                             \
  RowRanges<Row>::Field {                                                                    \
    {#field, lowest, highest}, [](const Row& row) { return static_cast<double>(row.field); } \
  }

// The ranges themselves are all in TableRanges.cpp. A row of any other kind has none.
RowRanges<game::AdsDecoMission> RangesOf(const game::AdsDecoMission*);
RowRanges<game::DailyTaskRefresh> RangesOf(const game::DailyTaskRefresh*);
RowRanges<game::FirstPurchaseData> RangesOf(const game::FirstPurchaseData*);
RowRanges<game::GiftBoxDaily> RangesOf(const game::GiftBoxDaily*);
RowRanges<game::GiftboxLandmarkData> RangesOf(const game::GiftboxLandmarkData*);
RowRanges<game::ItemExchanceCoinData> RangesOf(const game::ItemExchanceCoinData*);
RowRanges<game::LastGiftSSPData> RangesOf(const game::LastGiftSSPData*);
RowRanges<game::MisionData> RangesOf(const game::MisionData*);
RowRanges<game::MissionBigData> RangesOf(const game::MissionBigData*);
RowRanges<game::SeasonPassItemData> RangesOf(const game::SeasonPassItemData*);
RowRanges<game::TableAchievement> RangesOf(const game::TableAchievement*);
RowRanges<game::TableAds> RangesOf(const game::TableAds*);
RowRanges<game::TableBoostShop> RangesOf(const game::TableBoostShop*);
RowRanges<game::TableBundle> RangesOf(const game::TableBundle*);
RowRanges<game::TableCoinCombo> RangesOf(const game::TableCoinCombo*);
RowRanges<game::TableCompleteWorld> RangesOf(const game::TableCompleteWorld*);
RowRanges<game::TableControlKey> RangesOf(const game::TableControlKey*);
RowRanges<game::TableConvertGem> RangesOf(const game::TableConvertGem*);
RowRanges<game::TableCreateTeam> RangesOf(const game::TableCreateTeam*);
RowRanges<game::TableCupcakeUp> RangesOf(const game::TableCupcakeUp*);
RowRanges<game::TableCusOrder> RangesOf(const game::TableCusOrder*);
RowRanges<game::TableCustomerAds> RangesOf(const game::TableCustomerAds*);
RowRanges<game::TableDailyBonus> RangesOf(const game::TableDailyBonus*);
RowRanges<game::TableDailyGift> RangesOf(const game::TableDailyGift*);
RowRanges<game::TableDailyTask> RangesOf(const game::TableDailyTask*);
RowRanges<game::TableFBLogin> RangesOf(const game::TableFBLogin*);
RowRanges<game::TableFood> RangesOf(const game::TableFood*);
RowRanges<game::TableFreeBoostAds> RangesOf(const game::TableFreeBoostAds*);
RowRanges<game::TableGameplay> RangesOf(const game::TableGameplay*);
RowRanges<game::TableRateAds> RangesOf(const game::TableRateAds*);
RowRanges<game::TableRewardFullStarRes> RangesOf(const game::TableRewardFullStarRes*);
RowRanges<game::TableRewardIntertitialAds> RangesOf(const game::TableRewardIntertitialAds*);
RowRanges<game::TableRewardRest> RangesOf(const game::TableRewardRest*);
RowRanges<game::TableRewardVideo> RangesOf(const game::TableRewardVideo*);
RowRanges<game::TableShop> RangesOf(const game::TableShop*);
RowRanges<game::TableSpinWheel> RangesOf(const game::TableSpinWheel*);
RowRanges<game::TableStarterKit> RangesOf(const game::TableStarterKit*);
RowRanges<game::TableThanksUpdate> RangesOf(const game::TableThanksUpdate*);
RowRanges<game::TableUpgrade> RangesOf(const game::TableUpgrade*);
RowRanges<game::TableVolumeMusic> RangesOf(const game::TableVolumeMusic*);
RowRanges<game::TableWeeklyGift> RangesOf(const game::TableWeeklyGift*);
template <class Row>
RowRanges<Row> RangesOf(const Row*) {
  return {};
}

/// The range of a field of that kind of row, for where the same value comes by another way.
template <class Row>
std::optional<Range> RangeOfField(std::string_view field) {
  for (const auto& each : RangesOf(static_cast<const Row*>(nullptr)).fields) {
    if (each.range.name == field) return each.range;
  }
  return std::nullopt;
}

/// The values of the version file that are numbers.
std::optional<Range> RangeOfVersionValue(std::string_view name);

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
concept Keyed = requires {
  typename T::key_type;
  typename T::mapped_type;
};

/// Why a row, or a list of rows, does not hold, or nothing if it does.
template <class T>
std::optional<std::string> FaultOf(const T& value) {
  if constexpr (IsList<T>::value) {
    using Row = typename T::value_type;
    const RowRanges<Row> rules = RangesOf(static_cast<const Row*>(nullptr));
    if (value.size() < rules.fewestInList || value.size() > rules.mostInList) {
      return fmt::format("{} rows are not from {} to {}", value.size(), rules.fewestInList,
                         rules.mostInList);
    }
    for (size_t index = 0; index < value.size(); ++index) {
      if (auto fault = FaultOf(value[index])) return fmt::format("in row {}, {}", index, *fault);
    }
  } else if constexpr (std::is_class_v<T> && !Keyed<T>) {
    for (const auto& field : RangesOf(static_cast<const T*>(nullptr)).fields) {
      if (auto fault = field.range.Fault(field.of(value))) return fault;
    }
  }
  return std::nullopt;
}

}  // namespace ConnectDB
}  // namespace game
