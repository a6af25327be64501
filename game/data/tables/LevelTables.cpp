/*
 * Supplies a level with its rules, its customers, the menu and the stars of its world. The stage,
 * key and food tables are kept for later calls, whereas LoadCusNum and CheckShowItTimeToUp go back
 * to their table each time. Results go into shared GameSetting values, and some inputs come from
 * there too: IDRestaurant has to be set before a stage is loaded or its upgrades are checked, and
 * IDWorldMap before InitStar.
 */
#include "engine/base/Parse.h"
#include "game/core/Common.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace GameSetting;

constexpr int kRestaurants = GameConstan::lstIdRestaurant.size();
constexpr int kSuperHard = 2;
constexpr Numbered<int, 3> kLevelsOfWorld{
    GameData::TOTAL_LEVEL_WORLD1, GameData::TOTAL_LEVEL_WORLD2, GameData::TOTAL_LEVEL_WORLD3};

using StageTables = Numbered<RowsById<TableGameplay>, GameData::kLastStage>;
// Indexed by restaurant, then by stage; each slot holds the rows of one table by level.
auto& stageTables = RunValue<Numbered<StageTables, kRestaurants>>();
auto& keyTables = RunValue<RowsById<RowsById<TableControlKey>>>();
auto& foodTable = RunValue<RowsById<TableFood>>();

void SetDataGameplay(const TableGameplay& row) {
  Mode_Level = row.Mode;
  Type_Level = row.Type;
  Condition_Level = row.Codition;
  CUS_NUM = CacheTarget = row.CusNum;
  GOAL = row.Goal;
  TIME_CUS = row.TimeWait;
  TimeCreateCustomer = row.TimeInit;
  Time_Combo = row.TimeCombo;
  extraTime = row.ExtraTime;
  Bonus3Star = row.RewardGem;
  Recommend_Boost = row.Boost;
  RewardHardLevel = row.GemRewardHard;
  isSuperHard = row.GemRewardHard == kSuperHard;
  // The two flags exclude each other: a row with FlagHard 1 and GemRewardHard 2 counts as
  // super-hard only.
  isHardLevel = row.FlagHard != 0 && !isSuperHard;
}

}  // namespace

// "3_2,5_3" gives item 3 at level 2 and item 5 at level 3. A piece without an underscore is
// skipped, which is how "0" becomes an empty list.
std::vector<UpgradeHint> ParseUpgradeHints(std::string_view text) {
  std::vector<UpgradeHint> hints;
  for (const std::string_view piece : engine::Split(text, ",")) {
    const size_t underscore = piece.find('_');
    if (underscore == piece.npos) continue;
    UpgradeHint& hint = hints.emplace_back();
    engine::Parse(piece.substr(0, underscore), hint.item);
    engine::Parse(piece.substr(underscore + 1), hint.level);
  }
  return hints;
}

void LoadInfoGameplay(std::string_view table, int idLevels, int tier) {
  if (!stageTables.Has(IDRestaurant) || !StageTables::Has(tier)) return;
  // The rows are kept under the restaurant and stage, not under the table's name. The caller must
  // therefore pass the name that belongs to both, or the slot holds the rows of another stage.
  const auto& stages = ReadOnce(stageTables[IDRestaurant][tier], table);
  if (const TableGameplay* row = FindRow(stages, idLevels)) SetDataGameplay(*row);
  // Runs whether or not a row was found; without one, calExtraTime restarts from the extraTime
  // already set.
  calExtraTime = extraTime;
}

void LoadCusNum(std::string_view table, int idLevel) {
  // Cleared before the read, so that a table that cannot be read leaves no customers instead of
  // those of the previous level.
  _infoCusLevel.clear();
  Max_Cus = 0;
  using Orders = RowsById<std::vector<TableCusOrder>>;
  const auto orders = ReadTable<Orders>(table, HasRows(idLevel, idLevel));
  if (!orders) return;
  for (const TableCusOrder& order : orders->at(idLevel)) {
    // Max_Cus is both the next key and the running count: three orders fill keys 0 to 2 and leave
    // it at 3.
    _infoCusLevel[Max_Cus++] = {order.IdFood1, order.IdFood2, order.IdFood3};
  }
}

bool CheckShowItTimeToUp(int idRes, int idLevel, int rank) {
  std::vector<UpgradeHint> hints;
  const std::string table = fmt::format("{}{}{}", Common::GamePlay, idRes, rank);
  ReadTableJson(table, [&](const engine::Json& json) {
    const auto stages = engine::FromJson<RowsById<TableGameplay>>(json);
    HasRows(idLevel, idLevel)(stages);
    hints = ParseUpgradeHints(stages.at(idLevel).NeedToUpgrade);
  });
  // One item below its hinted level is enough: "3_2" counts while item 3 is at level 1. With no
  // hints the answer is false.
  return std::ranges::any_of(hints, [](const UpgradeHint& hint) {
    return DataManager::GetInstance().GetItemUpgradeData(IDRestaurant, hint.item) < hint.level;
  });
}

void LoadUnlockFood(int idRes) {
  const TableFood* row = FindRow(ReadOnce(foodTable, "Food", HasRows(1, kRestaurants)), idRes);
  if (!row) return;
  UnlockFood = {row->Food1, row->Food2, row->Food3, row->Food4,  row->Food5, row->Food6,
                row->Food7, row->Food8, row->Food9, row->Food10, row->Food11};
}

const RowsById<TableControlKey>& LoadIndexRankKey(int mapId) {
  // A world outside the known ones skips the read, but the index below still creates an empty
  // entry for it, so there is always a table to refer to. Adding other worlds to the map later
  // does not invalidate the reference.
  if (kLevelsOfWorld.Has(mapId)) ReadOnce(keyTables[mapId], fmt::format("ControlKey_{}", mapId));
  return keyTables[mapId];
}

int GetKeyLevel(int levelId, int mapId) {
  const TableControlKey* row = FindRow(LoadIndexRankKey(mapId), levelId);
  return row ? row->Key : 1;
}

int GetCardLevel(int levelId, int mapId) {
  const TableControlKey* row = FindRow(LoadIndexRankKey(mapId), levelId);
  return row ? row->Card : 1;
}

void InitStar() {
  if (!kLevelsOfWorld.Has(IDWorldMap)) return;
  LstStar.assign(kLevelsOfWorld[IDWorldMap], 0);
  const int unlocked = GameData::OnGetLevel();
  for (int level = 1; level <= unlocked; ++level) {
    // Levels count from 1 and LstStar from 0. Levels not yet unlocked keep the 0 assigned above.
    // The unlocked level must not exceed the world's total, because at() throws past the end.
    LstStar.at(level - 1) = DataManager::GetInstance().GetLevelStage(IDWorldMap, level);
  }
}

}  // namespace game::ConnectDB
