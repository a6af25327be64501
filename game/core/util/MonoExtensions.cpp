/*
 * Runs an action after a delay, once or repeatedly, as a routine owned by the given component.
 */
#include "game/core/util/MonoExtensions.h"

namespace game::MonoExtensions {
namespace {

// The action is taken by value, so the routine keeps its own copy while it waits.
Routine InvokeSafeRoutine(Action method, float delay) {
  co_await RealSeconds(delay);
  if (method) method();
}

Routine InvokeSafeRepeatingRoutine(Action method, float delay, float period) {
  co_await RealSeconds(delay);
  // Has no end of its own; it runs until the routine is stopped. With a delay of 2 and a period of
  // 5 the calls come at about 2, 7 and 12 seconds.
  while (true) {
    if (method) method();
    co_await RealSeconds(period);
  }
}

}  // namespace

RoutineHandle InvokeSafe(Component& behavior, Action method, float delayInSeconds) {
  return behavior.StartRoutine(InvokeSafeRoutine(std::move(method), delayInSeconds));
}

RoutineHandle InvokeRepeatingSafe(Component& behavior, Action method, float delayInSeconds,
                                  float repeatRateInSeconds) {
  return behavior.StartRoutine(
      InvokeSafeRepeatingRoutine(std::move(method), delayInSeconds, repeatRateInSeconds));
}

}  // namespace game::MonoExtensions
