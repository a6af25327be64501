/*
 * Lists the campaign's stages, and reads and writes its tables as JSON files. LevelsOf finds a
 * restaurant's levels, StagesOf opens them out into stages, and RowOf goes from a stage to its
 * table's name and then to its row. Nothing is cached: each read parses the file anew, and a
 * missing file or row throws.
 */
#include "tools/campaign/Tables.h"

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "game/core/GameData.h"

namespace tools {

using namespace engine;
using namespace game;

namespace {

std::string RowText(const Json& row) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : row.AsObject()) {
    fields.push_back(fmt::format("\"{}\": {}", name, value.Dump()));
  }
  return fmt::format("{{{}}}", fmt::join(fields, ", "));
}

std::string ListText(const Json& list) {
  std::vector<std::string> rows;
  for (const Json& row : list.AsArray()) rows.push_back(RowText(row));
  return fmt::format("[\n    {}\n  ]", fmt::join(rows, ",\n    "));
}

}  // namespace

std::vector<StageId> LevelsOf(int restaurant) {
  std::vector<StageId> levels;
  for (int world = 1; world <= kWorlds; ++world) {
    // Goes on while CapLevel gives the level back unchanged, so the last level of a world is not
    // written down here.
    for (int level = 1; level == GameData::CapLevel(world, level); ++level) {
      if (RestaurantOfLevel(world, level) == restaurant) levels.push_back({world, level, 1});
    }
  }
  return levels;
}

std::vector<StageId> StagesOf(const std::vector<int>& restaurants) {
  std::vector<StageId> stages;
  for (const int restaurant : restaurants) {
    for (StageId id : LevelsOf(restaurant)) {
      // The id is a copy that starts at stage 1, so it can serve as the counter.
      for (; id.stage <= kStages; ++id.stage) stages.push_back(id);
    }
  }
  return stages;
}

std::string NameOf(StageId id) { return fmt::format("{}-{}-{}", id.world, id.level, id.stage); }

// Restaurant 1 and stage 3 give "GamePlay13".
std::string StageTableName(int restaurant, int stage) {
  return fmt::format("GamePlay{}{}", restaurant, stage);
}

std::string OrderTableName(int restaurant, int stage) {
  return fmt::format("Cus_Order{}{}", restaurant, stage);
}

std::string UpgradeTableName(int restaurant) { return fmt::format("Upgrade{}", restaurant); }

std::string KeyTableName(int world) { return fmt::format("ControlKey_{}", world); }

TableGameplay Tables::RowOf(StageId id) const {
  const Json table = ReadJson(StageTableName(RestaurantOfLevel(id.world, id.level), id.stage));
  // Rows are keyed by the level within its world, as text.
  const Json* row = table.Find(std::to_string(id.level));
  if (!row) throw std::runtime_error{fmt::format("{} has no row", NameOf(id))};
  return FromJson<TableGameplay>(*row);
}

Json Tables::ReadJson(std::string_view name) const {
  const std::filesystem::path file = folder / fmt::format("{}.json", name);
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error{fmt::format("{} cannot be read", file.string())};
  return Json::Parse(*text);
}

void Tables::Write(std::string_view name, const Json& table) const {
  std::vector<std::string> entries;
  for (const auto& [key, value] : table.AsObject()) {
    // A key may hold a list of rows, as in a table of orders, or a single row; each needs its own
    // layout.
    entries.push_back(
        fmt::format("  \"{}\": {}", key, value.IsArray() ? ListText(value) : RowText(value)));
  }
  Files::Write(folder / fmt::format("{}.json", name),
               fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

}  // namespace tools
