#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/JsonRecord.h"
#include "game/data/tables/TableRanges.h"

/// A table is a JSON file. The game ships them all; a downloaded database replaces them file by
/// file, but only for the version of the game that installed it.
namespace game::ConnectDB {

template <class Row>
using RowsById = std::map<int, Row>;

/// The longest shipped table has some 40 KB. A longer downloaded one is not read.
constexpr uint64_t kMostTableBytes = 1 << 20;

/// A table's text, unchecked. Prefer `ReadTable`, which survives a bad download.
std::string LoadFileJson(std::string_view name);

/// Hands `read` the downloaded table and, if there is none or `read` throws, the shipped one.
/// If it throws on that too, records a problem and gives false.
bool ReadTableJson(std::string_view name, const std::function<void(const engine::Json&)>& read);

/// The text of the table that the game ships.
std::optional<std::string> ShippedJson(std::string_view name);
enum class RowFate { Replaced, LeftOut, LeftOutOfTheShipped };
/// Notes a row that is outside its ranges, and what became of it.
void ReportRowOutOfRange(std::string_view table, std::string_view key, std::string_view fault,
                         RowFate fate);

/// Replaces each row that is outside its ranges (TableRanges.cpp) with the shipped row of the same
/// key, or leaves it out where that is no better. A record or a list, which is a row as a whole,
/// throws instead, so that the shipped table is read.
template <class T>
void KeepWithinRanges(std::string_view name, T& table) {
  if constexpr (Keyed<T>) {
    std::optional<T> shipped;
    bool isShippedRead = false;
    for (auto row = table.begin(); row != table.end();) {
      const std::optional<std::string> fault = FaultOf(row->second);
      if (!fault) {
        ++row;
        continue;
      }
      if (!std::exchange(isShippedRead, true)) {
        try {
          if (const auto text = ShippedJson(name)) {
            shipped = engine::FromJson<T>(engine::Json::Parse(*text));
          }
        } catch (const std::exception&) {  // Then there is no row to fall back on.
        }
      }
      const typename T::mapped_type* own = nullptr;
      if (shipped) {
        if (const auto found = shipped->find(row->first); found != shipped->end()) {
          own = &found->second;
        }
      }
      const bool isReplaced = own && !FaultOf(*own);
      ReportRowOutOfRange(name, fmt::format("{}", row->first), *fault,
                          isReplaced ? RowFate::Replaced
                          : own      ? RowFate::LeftOutOfTheShipped
                                     : RowFate::LeftOut);
      if (isReplaced) {
        (row++)->second = *own;
      } else {
        row = table.erase(row);
      }
    }
  } else if (const std::optional<std::string> fault = FaultOf(table)) {
    throw std::runtime_error{*fault};
  }
}

/// A table as `T`: a record, or a list or map of them, with every row within its ranges. `check`
/// throws if it lacks something that the caller relies on. Nothing if neither copy is usable.
template <class T>
std::optional<T> ReadTable(std::string_view name,
                           const std::function<void(const T&)>& check = nullptr) {
  std::optional<T> table;
  ReadTableJson(name, [&](const engine::Json& json) {
    T candidate = engine::FromJson<T>(json);
    KeepWithinRanges(name, candidate);
    if (check) check(candidate);
    table = std::move(candidate);
  });
  return table;
}

/// Fills `rows` unless an earlier call has, and gives them back.
template <class Rows>
Rows& ReadOnce(Rows& rows, std::string_view name,
               const std::type_identity_t<std::function<void(const Rows&)>>& check = nullptr) {
  if (rows.empty()) rows = ReadTable<Rows>(name, check).value_or(Rows{});
  return rows;
}

/// Null if there is none.
template <class Rows>
const typename Rows::mapped_type* FindRow(const Rows& rows, const typename Rows::key_type& key) {
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : &found->second;
}

// Checks for `ReadTable`.

inline void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error{fmt::format("needs {}", what)};
}

/// Demands the keys from `first` to `last`.
inline auto HasRows(int first, int last) {
  return [=](const auto& rows) {
    for (int key = first; key <= last; ++key) {
      if (!rows.contains(key)) throw std::runtime_error{fmt::format("needs row {}", key)};
    }
  };
}

/// Demands a list of at least `count` rows.
inline auto HasAtLeast(size_t count) {
  return [=](const auto& rows) { Require(rows.size() >= count, fmt::format("{} rows", count)); };
}

/// Demands at least one row, and keys that count up from `first`.
inline auto HasNoGaps(int first) {
  return [=](const auto& rows) { HasRows(first, first + std::max<int>(rows.size(), 1) - 1)(rows); };
}

}  // namespace game::ConnectDB
