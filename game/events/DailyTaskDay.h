#pragma once

/// The day of the daily tasks, which ends at the last second of the local day of their pick.
namespace game::DailyTaskDay {

/// Once the day is over, drops its tasks, chests and daily allowances. Then picks if need be.
void RollOverIfDue();
/// Picks a task from each group and a set of chests, unless today has them.
void CheckRandomDaily();
/// Whether a finished task or a reached chest is waiting to be claimed.
bool HasClaim();

}  // namespace game::DailyTaskDay
