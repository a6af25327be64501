#pragma once

#include "engine/time/DateTime.h"
#include "game/data/RewardType.h"

/// The rules of the cupcake collector. A batch bakes in four steps, also while the game is closed,
/// and the next one goes in when it is taken out. The very first is ready at once.
namespace game::CupcakeOven {

inline constexpr int kSteps = 4;

Reward Batch();
engine::TimeSpan TimeLeft();
inline bool IsReady() { return TimeLeft().ticks == 0; }
/// From 0 to 1.
float Progress();
/// The gems that finish the batch now: so many for each step that is not over.
int PriceToFinish();
void Finish();
/// Grants the batch. False if it is not ready.
bool Collect();

}  // namespace game::CupcakeOven
