/*
 * Keeps the cupcake batch as one saved start time, from which readiness, progress and price are
 * worked out by the clock.
 */
#include "game/maphub/cupcake/CupcakeOven.h"

#include <cmath>

#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/Boosts.h"
#include "game/data/GrantReward.h"

namespace game::CupcakeOven {
namespace {

/// When the batch went in (UTC).
constexpr PrefValue<std::string> kStarted{"TIME_CUPCAKE"};

TimeSpan BakingTime() { return TimeSpan::FromMinutes(GameSetting::TimeCupcake * kSteps); }

}  // namespace

Reward Batch() { return {REWARD_TYPE::Cupcake, GameSetting::IndextCup[6]}; }

TimeSpan TimeLeft() {
  const auto started = DateTime::Parse(kStarted.Get());
  if (!started) return {};
  // The upper bound matters if the clock is set back: the wait never exceeds one full baking.
  return std::clamp(*started + BakingTime() - WallClock::UtcNow(), TimeSpan{}, BakingTime());
}

float Progress() {
  return IsReady() ? 1 : 1 - static_cast<float>(TimeLeft().ticks) / BakingTime().ticks;
}

int PriceToFinish() {
  // At progress 0.3, 0.7 * 4 = 2.8 rounds up to 3 steps.
  const int stepsLeft = static_cast<int>(std::ceil((1 - Progress()) * kSteps));
  return GameSetting::priceTimeCupcake * std::max(stepsLeft, 1);
}

// Without a start time, TimeLeft is zero and the batch is ready.
void Finish() { kStarted.Delete(); }

bool Collect() {
  if (!IsReady()) return false;
  kStarted = WallClock::UtcNow().ToString();
  GrantReward(Batch(), {"Cupcake", "Reward_Cupcake", "Reward_Cupcake"});
  return true;
}

}  // namespace game::CupcakeOven
