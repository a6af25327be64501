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

struct TableBoostShop;
struct TableCoinCombo;
struct TableControlKey;
struct TableCupcakeUp;
struct TableCusOrder;
struct TableFood;
struct TableGameplay;
struct TableRateAds;
struct TableUpgrade;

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
RowRanges<TableBoostShop> RangesOf(const TableBoostShop*);
RowRanges<TableCoinCombo> RangesOf(const TableCoinCombo*);
RowRanges<TableControlKey> RangesOf(const TableControlKey*);
RowRanges<TableCupcakeUp> RangesOf(const TableCupcakeUp*);
RowRanges<TableCusOrder> RangesOf(const TableCusOrder*);
RowRanges<TableFood> RangesOf(const TableFood*);
RowRanges<TableGameplay> RangesOf(const TableGameplay*);
RowRanges<TableRateAds> RangesOf(const TableRateAds*);
RowRanges<TableUpgrade> RangesOf(const TableUpgrade*);
template <class Row>
RowRanges<Row> RangesOf(const Row*) {
  return {};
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
