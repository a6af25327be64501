/*
 * Keeps the day of the daily tasks in Prefs, where RANDOM_DAILY marks that a pick exists.
 * RollOverIfDue drops a day that has ended and then lets CheckRandomDaily pick the next, which
 * does nothing while the mark stands. HasClaim combines the stored claims with the scores in
 * GameSetting::LstDailyObj.
 */
#include "game/events/DailyTaskDay.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Tables.h"
#include "game/data/TimeUtils.h"
#include "game/data/tables/ConnectDB.h"

namespace game::DailyTaskDay {
namespace {

using namespace PlayerPrefKey;

/// The claimed tasks that each chest asks for.
constexpr int kChests[] = {2, 4, 8};

std::string Key(const char* stem, int number) { return stem + std::to_string(number); }
// Gives a row number that counts from 1, the form in which DailyTaskItem stores a swapped task
// too.
int DrawFrom(const auto& rows) { return Random::Range(0, static_cast<int>(rows.size())) + 1; }

void DropDay() {
  for (const char* key : {RANDOM_DAILY, DAILYTASK_NUM_WATCHED_F5, DAILY_TASK_GIFT}) {
    Prefs::DeleteKey(key);
  }
  // Goes through the whole table and not just today's picks, so tasks that were swapped away lose
  // their scores as well.
  for (const auto& [group, tasks] : ConnectDB::_tableDailyTask) {
    Prefs::DeleteKey(Key(SHOW_DAILY_TASK, group));
    for (const TableDailyTask& task : tasks) {
      Prefs::DeleteKey(Key(SCORE_TASK, task.IdTask));
      Prefs::DeleteKey(Key(DONE_DAILY_TASK, task.IdTask));
    }
  }
  for (int chest = 0; chest < std::ssize(kChests); ++chest) {
    Prefs::DeleteKey(Key(CLAIM_GIFT_DAILYTASK, chest));
  }
  GameSetting::ResetVariableNewDay();
}

}  // namespace

void RollOverIfDue() {
  // DropDay finds the keys to delete through this table; with an empty one the old scores and
  // claims would stay.
  if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
  const auto end = DateTime::Parse(Prefs::GetString(COUNT_TIME_DAILYTASK));
  // An end that cannot be read would never come.
  if (end ? *end <= WallClock::Now() : Prefs::HasKey(RANDOM_DAILY)) DropDay();
  CheckRandomDaily();
  GameSetting::OnSetdataDailyTask();
}

void CheckRandomDaily() {
  if (Prefs::HasKey(RANDOM_DAILY)) return;
  if (ConnectDB::_tableGiftDailyTask.empty()) ConnectDB::LoadGiftDailyTask();
  Prefs::SetInt(DAILY_TASK_GIFT, DrawFrom(ConnectDB::_tableGiftDailyTask));
  for (const auto& [group, tasks] : ConnectDB::_tableDailyTask) {
    const std::string key = Key(SHOW_DAILY_TASK, group);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, DrawFrom(tasks));
  }
  Prefs::SetString(COUNT_TIME_DAILYTASK, DateTimeUtils::GetTomorrowTimeStamp().ToString());
  // Written last: a pick that was cut short is taken up again by the next call, which keeps the
  // groups already drawn.
  Prefs::SetString(RANDOM_DAILY, "Ok");
}

bool HasClaim() {
  int claimed = 0;
  for (const DailyTaskObj& task : GameSetting::LstDailyObj) {
    if (Prefs::HasKey(Key(DONE_DAILY_TASK, task.idTask))) {
      ++claimed;
    } else if (task.scoreCurrent >= task.Goal) {
      // One finished task is enough, so the count of claims matters only when no such task is
      // left.
      return true;
    }
  }
  for (int chest = 0; chest < std::ssize(kChests); ++chest) {
    if (claimed >= kChests[chest] && !Prefs::HasKey(Key(CLAIM_GIFT_DAILYTASK, chest))) return true;
  }
  return false;
}

}  // namespace game::DailyTaskDay
