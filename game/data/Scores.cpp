/*
 * Adds one amount to each daily task and the achievement that a `Counters` names, passing over the
 * zeros of empty slots.
 */
#include "game/data/Scores.h"

#include "game/core/setting/DailyTasks.h"
#include "game/data/save/DataManager.h"

namespace game {

void Score(const Counters& counters, int amount) {
  for (const int task : counters.dailyTasks) {
    if (task != 0) GameSetting::AddScoreDailyTask(task, amount);
  }
  if (counters.achievement != 0) {
    DataManager::GetInstance().GetDataAchievement().AddScoreAchiment(counters.achievement, amount);
  }
}

}  // namespace game
