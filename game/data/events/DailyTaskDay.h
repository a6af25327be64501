#pragma once

#include "game/data/RewardType.h"

/// The day of the daily tasks, which ends at the last second of the local day of their pick.
namespace game::DailyTaskDay {

/// The gift reason of every daily-task reward.
inline constexpr char kReason[] = "Reward_DailyTask";

/// Whether the day of the tasks picked has ended.
bool IsOver();
/// Once the day is over, drops its tasks, chests and daily allowances. Then picks if need be.
void RollOverIfDue();
/// Drops the day whatever the time, and picks the next.
void RollOver();
/// Picks a task from each group and a set of chests, unless today has them.
void CheckRandomDaily();
/// Whether a finished task or a reached chest is waiting to be claimed.
bool HasClaim();

/// Today's tasks that have been claimed.
int Claimed();
bool IsTaskClaimed(int idTask);
bool IsChestClaimed(int chest);
/// The rewards of one of today's chests (0 to 2), the empty slots left out.
RewardList ChestContents(int chest);
/// Gives what a task or a chest pays. Kinds that daily tasks only show are passed over.
void Grant(const Reward& reward);

}  // namespace game::DailyTaskDay
