#pragma once

#include "engine/scene/Component.h"
#include "game/core/Engine.h"

/// Delayed calls that count real time, so they go on while the game is paused. They stop with the
/// component's other routines.
namespace game::MonoExtensions {

RoutineHandle InvokeSafe(Component& behavior, Action method, float delayInSeconds);
RoutineHandle InvokeRepeatingSafe(Component& behavior, Action method, float delayInSeconds,
                                  float repeatRateInSeconds);

}  // namespace game::MonoExtensions
