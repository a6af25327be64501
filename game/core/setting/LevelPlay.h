#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/Enums.h"
#include "game/core/RunValue.h"

namespace game {

class CustomerObject;

/// Pausing, resetting and boosting the level. What these do to customers, clocks and the level
/// controller goes through `CoreSignals`.
namespace GameSetting {

/// The customers spawned in the level.
inline auto& LstCustomerCreate = RunValue<std::vector<engine::Ref<CustomerObject>>>();

/// Pauses do not nest: one resume ends any number of them.
void OnPauseGame();
void UnPauseGame();
/// Hides the spawned customers and forgets them.
void DestroyAllCus();

/// Clears the outcome, then does `ResetAddScoreBoost`.
void ResetGP();
/// Forgets which boosts were used.
void ResetAddScoreBoost();
/// Clears the level's counters and what broke its condition.
void ResetDataGameplay();
void ResetCountUsingBoost();

/// Spends one of each boost that was chosen before the level.
void OnUseBoostLevelscreen();
/// Fast cooking. Harmless to repeat.
void UsingBoostCook();

/// Translated. Empty for what is neither a goal nor a condition.
std::string OnGetGoalDescription(LEVEL_TYPE type);

}  // namespace GameSetting
}  // namespace game
