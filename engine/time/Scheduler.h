#pragma once

#include <string_view>

#include "engine/scene/Signal.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

/// The engine's side of routines. Game code goes through `Component`.
namespace Routines {

enum class Phase { FixedStep, Frame, EndOfFrame };

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void StopInactive();
void Resume(Phase phase);

}  // namespace Routines

/// The engine's side of timers.
namespace Timers {

void Start(Life owner, std::string_view name, float delay, float period, Action action);
bool IsRunning(Life owner, std::string_view name);
void Cancel(Life owner, std::string_view name);
void CancelAll(Life owner);
void RunDue();

}  // namespace Timers
}  // namespace engine
