/*
 * Scales the clock's node through short pulses, one at a time: each new one first stops the last
 * and returns the node to its rest size.
 */
#include "game/stations/effects/ClockEffect.h"

namespace game {

REGISTER_COMPONENT(ClockEffect);

namespace {

constexpr float kRestScale = 0.8f;

}  // namespace

void ClockEffect::OnPlayEffect1() {
  Start({{0.85f, 0.1f}, {kRestScale, 0.1f}}, false);
  // Comes after `Start`, which resets the scale, so that the clock grows from nothing.
  GetNode().SetScale(0);
}

void ClockEffect::OnPlayEffect2() {
  Start({{0.1f, 0.08f}, {0.85f, 0.15f}, {kRestScale, 0.15f}}, false);
}

void ClockEffect::OnPlayEffect3() { Start({{0.85f, 0.1f}, {0.75f, 0.1f}}, true); }

void ClockEffect::StopEffect() {
  StopAllRoutines();
  Tween().KillAll();
  GetNode().SetScale(kRestScale);
}

void ClockEffect::Start(std::vector<ScaleStep> steps, bool repeats) {
  StopEffect();
  StartRoutine(Run(std::move(steps), repeats));
}

// Takes the steps by value, so that they live in the routine for as long as it repeats.
Routine ClockEffect::Run(std::vector<ScaleStep> steps, bool repeats) {
  for (;;) {
    co_await ScaleThrough(GetNode(), steps);
    if (!repeats) break;
  }
}

}  // namespace game
