/*
 * Turns the tables for daily tasks, achievements, the spin wheel and the daily bonus into values
 * that the game can use. The task and achievement rows stay in memory, while the wheel and bonus
 * rows are copied into shared settings and then dropped. OnSetdataAchie joins the achievement rows
 * with the saved progress, so LoadDataAchievement has to run before it; with no rows its list ends
 * up empty.
 */
#include "game/core/Common.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace GameSetting;

constexpr int kTaskGroups = 8;

bool& isTaskRefreshLoaded = RunValue(false);

DailyTaskObj TaskOf(const TableDailyTask& row) {
  return {.idTask = row.IdTask,
          .Goal = row.Goal,
          .Metal = row.RewardMedal,
          .rewardType = row.RewardType,
          .numReward = row.RewardNum};
}

// With levels 10 and 50, one level claimed and a score of 20, the share is 20 / 50 = 0.4. It
// passes 1 when a level is reached but not yet claimed, which sorts that achievement towards the
// front.
float ShareOfNextLevel(const AchievementObj& achievement) {
  const auto next = static_cast<size_t>(achievement.levelDone);
  // The row's own count may be larger than the five slots of the array, so both bounds are checked
  // before indexing. A negative levelDone turns into a huge size_t and also ends here.
  if (achievement.levelDone >= achievement.numberAchie || next >= achievement.level.size())
    return -1;
  // The divisor is at least 1, so a goal of 0 in the table cannot cause a division by zero.
  return static_cast<float>(achievement.scoreCurrent) / std::max(achievement.level[next], 1);
}

AchievementObj AchievementOf(int id, const TableAchievement& row) {
  const ModelAchievement saved = DataManager::GetDataModel().achievement.GetAchievement(id);
  AchievementObj achievement{
      .archivnetType = id,
      .level = {row.Level1, row.Level2, row.Level3, row.Level4, row.Level5},
      .reward = {row.Reward1, row.Reward2, row.Reward3, row.Reward4, row.Reward5},
      .scoreCurrent = saved.score,
      .levelDone = saved.levelDone,
      .numberAchie = row.NumAchivement};
  achievement.percentDone = ShareOfNextLevel(achievement);
  return achievement;
}

// Prizes and odds both pass through this one order, so the same slot in SpinRewardPack and
// SpinPack describes the same segment.
Numbered<int, 8> SegmentsOf(const TableSpinWheel& row) {
  return {row.Gem1,   row.Gem2,   row.Coins,  row.Boost1,
          row.Boost2, row.Boost3, row.Boost4, row.Hearts};
}

}  // namespace

void LoadDataDailyTask() {
  // The copy below appends to lstTaskAllGroup, so running it again on a filled table would list
  // each task twice.
  if (!_tableDailyTask.empty()) return;
  ReadOnce(_tableDailyTask, "DailyTask", [](const auto& groups) {
    HasRows(1, kTaskGroups)(groups);
    for (const auto& [group, rows] : groups) HasAtLeast(1)(rows);
  });
  for (const auto& [group, rows] : _tableDailyTask) {
    if (group < 1 || group > kTaskGroups) continue;
    for (const TableDailyTask& row : rows) lstTaskAllGroup[group].push_back(TaskOf(row));
  }
}

void LoadGiftDailyTask() { ReadOnce(_tableGiftDailyTask, "DailyTaskGif", HasNoGaps(1)); }

void LoadDataFreshDailyTask() {
  // The flag is set before the read, so later calls return at once even if this one got no row.
  if (std::exchange(isTaskRefreshLoaded, true)) return;
  if (const auto row = ReadTable<game::DailyTaskRefresh>("DailyTaskRefresh"))
    DailyTaskRefresh = *row;
}

void LoadDataAchievement() { ReadOnce(_tableAchievement, "Achievement", HasNoGaps(1)); }

void OnSetdataAchie() {
  ListAchivementObj.clear();
  for (const auto& [id, row] : _tableAchievement)
    ListAchivementObj.push_back(AchievementOf(id, row));
  // The stable sort keeps achievements with equal shares in the order of their ids, which is the
  // order of the map. The finished ones, at -1, go to the end.
  std::ranges::stable_sort(ListAchivementObj, std::greater{}, &AchievementObj::percentDone);
}

void LoadSpinWheelReward() {
  const auto rows = ReadTable<RowsById<TableSpinWheel>>("SpinWheel");
  if (!rows) return;
  if (const auto* prizes = FindRow(*rows, 1)) Common::SpinRewardPack = SegmentsOf(*prizes);
  if (const auto* odds = FindRow(*rows, 2)) {
    Common::SpinPack = SegmentsOf(*odds);
    Common::SpinWheelCoins = odds->CoinsToSpine;
    Common::SpinWheelGems = odds->GemToSpin;
    maxFreeSpin = odds->FreeSpin;
    AdsSpin = odds->AdsSpin;
  }
}

void LoadDailyBonus() {
  const auto rows = ReadTable<RowsById<TableDailyBonus>>("DailyBonus", HasNoGaps(1));
  if (!rows) return;
  // Days count from 1 and the arrays from 0, so day 1 goes to index 0. HasNoGaps(1) is what lets
  // at(i + 1) find each day. Rows beyond the size of CoinDaily are ignored, and a shorter table
  // leaves the remaining days as they were.
  for (size_t i = 0; i < std::min(rows->size(), CoinDaily.size()); ++i) {
    const TableDailyBonus& day = rows->at(i + 1);
    CoinDaily[i] = day.Coins;
    GemDaily[i] = day.Gems;
    intHeartDaily[i] = day.intHeart;
    BoostDaily[i] = day.Boost;
  }
}

}  // namespace game::ConnectDB
