/*
 * Keeps the scores of the daily tasks in the preferences, and builds the list on display from them
 * and the task table. A change of score is saved first, then the list is rebuilt, and only then
 * are listeners told. Apart from that, the login check clears the daily counters when the date
 * moves on.
 */
#include "game/core/setting/DailyTasks.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/TimeText.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game::GameSetting {
namespace {

using namespace PlayerPrefKey;

constexpr int kUseBoostsTask = 1;
constexpr int kUseBoostsGroup = 1;
/// The progress of a claimed task, which sorts it last.
constexpr float kClaimed = -1;

// A counter that should start afresh each day has to be listed here. The task scores are not among
// them.
constexpr const char* kDailyCounters[] = {FREE_SPIN,
                                          FREE_SPIN_QUANTITY,
                                          FREE_NMC_ADS_QUANTITY,
                                          FREE_NMT_ADS_QUANTITY,
                                          FREE_2ND_CHANCE_ADS_QUANTITY,
                                          CONVERT_ADS_QUANTITY,
                                          TIME_SPIN_ADS,
                                          ADSINTER_UPGRADE,
                                          ADSINTER_GAMEWIN,
                                          ADSINTER_GAMELOSE_RETRY,
                                          ADSINTER_GAMELOSE_CLOSE};

std::string Key(const char* stem, int number) { return stem + std::to_string(number); }

// A score of 3 towards a goal of 4 gives 0.75, and 6 gives 1.5, as nothing caps it. A goal of 0 is
// divided as 1. For a claimed task the mere presence of its key counts, not the value.
DailyTaskObj WithProgress(const TableDailyTask& row) {
  const int score = GetScoreDailyTask(row.IdTask);
  const bool claimed = Prefs::HasKey(Key(DONE_DAILY_TASK, row.IdTask));
  return {.idTask = row.IdTask,
          .Goal = row.Goal,
          .Metal = row.RewardMedal,
          .rewardType = row.RewardType,
          .numReward = row.RewardNum,
          .scoreCurrent = score,
          .perDone = claimed ? kClaimed : static_cast<float>(score) / std::max(row.Goal, 1)};
}

}  // namespace

int GetScoreDailyTask(int idTask) { return Prefs::GetInt(Key(SCORE_TASK, idTask)); }

void AddScoreDailyTask(int idTask, int number) {
  // Sent before the score is written, so listeners that read it here still get the old one.
  Signals().dailyTaskScoring();
  Prefs::SetInt(Key(SCORE_TASK, idTask), GetScoreDailyTask(idTask) + number);
  OnSetdataDailyTask();
  Signals().dailyTasksChanged();  // Last, because the notice goes by the list.
}

void OnSetdataDailyTask() {
  if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
  LstDailyObj.clear();
  // Each group contributes at most one task, the row whose number was saved for it. A group with
  // number 0 is left out.
  for (const auto& [group, rows] : ConnectDB::_tableDailyTask) {
    // From 1. A newer table may have fewer rows than the one that it was drawn from.
    const int shown = Prefs::GetInt(Key(SHOW_DAILY_TASK, group));
    if (shown >= 1 && shown <= std::ssize(rows)) {
      LstDailyObj.push_back(WithProgress(rows[shown - 1]));
    }
  }
  // Descending, so 1.5, 0.75, 0 and then -1 for claimed tasks. Equal ones keep the order of the
  // table.
  std::ranges::stable_sort(LstDailyObj, std::greater{}, &DailyTaskObj::perDone);
}

void CheckNumUseBoost() {
  const auto group = ConnectDB::_tableDailyTask.find(kUseBoostsGroup);
  if (group == ConnectDB::_tableDailyTask.end() || group->second.empty()) return;
  const int goal = group->second.front().Goal;
  // Equality makes this score once in a level: with a goal of 3, the third boost adds 3 and the
  // fourth adds nothing. A count that jumped past the goal would score nothing.
  if (numUseBoost == goal) AddScoreDailyTask(kUseBoostsTask, goal);
}

void ResetVariableNewDay() {
  for (const char* key : kDailyCounters) Prefs::DeleteKey(key);
  DataManager::GetInstance().GetDataDecorate().NumAdsDecoMissionWatched = 0;
}

void CheckLastTimeLogin() {
  constexpr PrefValue<std::string> kLastLogin{LAST_TIME_LOGIN};
  const DateTime now = WallClock::Now();
  const std::optional<DateTime> last = TryParseExactFormat(kLastLogin.Get());
  // A clock that was set back also returns here, so the later date stays saved and the counters
  // are not cleared again when the clock is put right.
  if (last && last->Date() >= now.Date()) return;
  kLastLogin = ConvertTimeToString(now);
  // Without a readable earlier login the time is only saved, and no counters are cleared.
  if (last) ResetVariableNewDay();
}

}  // namespace game::GameSetting
