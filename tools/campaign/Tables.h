#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/core/setting/StageSelection.h"
#include "game/data/tables/LevelRows.h"

/// The campaign's tables as files, for a process in which no game is running.
namespace tools {

inline constexpr int kRestaurants = 7;
inline constexpr int kWorlds = 2;
inline constexpr int kStages = 3;

using Orders = std::vector<game::TableCusOrder>;
template <class Row>
using Rows = std::map<int, Row>;

/// The first stage of each of its levels.
std::vector<game::StageId> LevelsOf(int restaurant);
/// Every stage of those restaurants, level by level.
std::vector<game::StageId> StagesOf(const std::vector<int>& restaurants);
/// World, level and stage, as "1-25-3".
std::string NameOf(game::StageId stage);

std::string StageTableName(int restaurant, int stage);
std::string OrderTableName(int restaurant, int stage);
std::string UpgradeTableName(int restaurant);
std::string KeyTableName(int world);

/// The tables in a folder of content, be it the sources or the baked copy.
class Tables {
 public:
  explicit Tables(const std::filesystem::path& content) : folder{content / "tables"} {}

  template <class Row>
  Rows<Row> Read(std::string_view name) const {
    return engine::FromJson<Rows<Row>>(ReadJson(name));
  }
  game::TableGameplay RowOf(game::StageId stage) const;

  /// One row to a line, so that a change reads well in a diff.
  void Write(std::string_view name, const engine::Json& table) const;

 private:
  engine::Json ReadJson(std::string_view name) const;

  std::filesystem::path folder;
};

}  // namespace tools
