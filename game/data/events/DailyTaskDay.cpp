/*
 * Keeps a day of tasks in the preferences: the picks, scores, claim marks and the time at which
 * the day ends. `RANDOM_DAILY` marks a day as picked, and while it stands nothing is drawn again.
 * A roll-over loads the task table if it is empty, drops the old day, picks the next and then
 * calls `OnSetdataDailyTask`. The claim queries combine `LstDailyObj` with the stored marks.
 */
#include "game/data/events/DailyTaskDay.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Tables.h"
#include "game/data/GrantReward.h"
#include "game/data/TimeUtils.h"
#include "game/data/tables/ConnectDB.h"

namespace game::DailyTaskDay {
namespace {

using namespace PlayerPrefKey;

/// The claimed tasks that each chest asks for.
constexpr int kChests[] = {2, 4, 8};

std::string Key(const char* stem, int number) { return stem + std::to_string(number); }
// Adds 1 to a draw that starts at 0, so picks are numbered from 1; `ChestContents` looks its set
// up by such a number.
int DrawFrom(const auto& rows) { return Random::Range(0, static_cast<int>(rows.size())) + 1; }

// Finds the keys of groups and tasks by walking the table, so load it first: with an empty table,
// old scores and claim marks would outlive the day.
void DropDay() {
  for (const char* key : {RANDOM_DAILY, DAILYTASK_NUM_WATCHED_F5, DAILY_TASK_GIFT}) {
    Prefs::DeleteKey(key);
  }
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

bool IsOver() {
  // With neither an end nor a pick stored, no day has begun and the answer is false.
  const auto end = DateTime::Parse(Prefs::GetString(COUNT_TIME_DAILYTASK));
  // An end that cannot be read would never come.
  return end ? *end <= WallClock::Now() : Prefs::HasKey(RANDOM_DAILY);
}

void RollOverIfDue() {
  if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
  if (IsOver()) DropDay();
  CheckRandomDaily();
  GameSetting::OnSetdataDailyTask();
}

void RollOver() {
  if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
  DropDay();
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
  // Written last, so a call that stops midway leaves no mark and the next one resumes. Groups that
  // already have a pick then keep it, while the chest set is drawn anew.
  Prefs::SetString(RANDOM_DAILY, "Ok");
}

bool HasClaim() {
  for (const DailyTaskObj& task : GameSetting::LstDailyObj) {
    if (!IsTaskClaimed(task.idTask) && task.scoreCurrent >= task.Goal) return true;
  }
  const int claimed = Claimed();
  for (int chest = 0; chest < std::ssize(kChests); ++chest) {
    // With 5 tasks claimed, the chests asking for 2 and 4 are reached and the one asking for 8 is
    // not.
    if (claimed >= kChests[chest] && !IsChestClaimed(chest)) return true;
  }
  return false;
}

// Counts through today's list, so a mark left for a task outside it adds nothing.
int Claimed() {
  return static_cast<int>(
      std::ranges::count_if(GameSetting::LstDailyObj,
                            [](const DailyTaskObj& task) { return IsTaskClaimed(task.idTask); }));
}

bool IsTaskClaimed(int idTask) { return Prefs::HasKey(Key(DONE_DAILY_TASK, idTask)); }
bool IsChestClaimed(int chest) { return Prefs::HasKey(Key(CLAIM_GIFT_DAILYTASK, chest)); }

RewardList ChestContents(int chest) {
  if (ConnectDB::_tableGiftDailyTask.empty()) ConnectDB::LoadGiftDailyTask();
  const auto set = ConnectDB::_tableGiftDailyTask.find(Prefs::GetInt(DAILY_TASK_GIFT, 1));
  // A set that the table lacks, or a chest past its last row, gives an empty list. Only the upper
  // end is checked here, so `chest` must not be negative.
  if (set == ConnectDB::_tableGiftDailyTask.end() || chest >= std::ssize(set->second)) return {};
  const GiftBoxDaily& row = set->second[chest];
  RewardList rewards;
  for (const Reward& slot : {Reward{row.Type1, row.Num1}, Reward{row.TypeBoost1, row.Numboost1},
                             Reward{row.TypeBoost2, row.Numboost2}}) {
    if (static_cast<int>(slot.type) >= 0) rewards.push_back(slot);  // -1 is an empty slot.
  }
  return rewards;
}

void Grant(const Reward& reward) {
  using enum REWARD_TYPE;
  const REWARD_TYPE type = reward.type;
  // Single hearts, keys, cards and two of the boosts fall outside this test, and the caller is not
  // told that nothing was given.
  const bool paid = type == HeartIntiny || type == Coins || type == Gems ||
                    (IsBoost(type) && type != CookDouble && type != MusicPlayer);
  if (paid) GrantReward(reward, {"", kReason, kReason});
}

}  // namespace game::DailyTaskDay
