#pragma once

#include "engine/tween/Tween.h"

/// Small effects that many screens share. Each takes a node or a component on it.
namespace game::GameSetting {

/// Fades a backdrop in from nothing to `value`, or to the usual dimness for 0.
void setAlphaBlack(engine::TweenTarget backdrop, float value = 0);
void HideBlack(engine::TweenTarget backdrop);

/// Squashes a food on to its plate; `ValueAnim` makes it flatter. One food bounces at a time.
void AnimFood(engine::TweenTarget food, float ValueAnim = 0);
/// Ends the running bounce.
void CompleteTween();

}  // namespace game::GameSetting
