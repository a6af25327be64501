#pragma once

namespace game::GameSetting {

inline constexpr int kSpendHeartsTask = 23;

int GetScoreDailyTask(int idTask);
void AddScoreDailyTask(int idTask, int number);
/// Rebuilds `LstDailyObj`: today's tasks, the furthest on first and the claimed ones last.
void OnSetdataDailyTask();
/// Call after each boost used in a level: scores the task of using several in one.
void CheckNumUseBoost();
/// Clears the counters of what may be had only so often each day.
void ResetVariableNewDay();
/// Clears them if the date has moved on since it last did.
void CheckLastTimeLogin();

}  // namespace game::GameSetting
