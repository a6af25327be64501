#pragma once

#include <string_view>

#include "game/core/Engine.h"

namespace game {

/// Puts the mover on a path that the scene lays out, and starts it along it. A path is a node whose
/// children are its points, in order. Throws if the scene has none of that name. With `end`, the
/// path ends where that node stands now instead: a path laid out in a restaurant cannot follow a
/// bar of the screen's that moves with the window's shape.
TweenHandle FollowScenePath(Component& mover, std::string_view path, float seconds,
                            const Node* end = nullptr);

}  // namespace game
