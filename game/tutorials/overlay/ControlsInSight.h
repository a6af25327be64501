#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

/// As much as shows of each button and field on the screen, in world units, besides those of
/// `overlay`. Dimmed or not: a control under a popup's dim is still one that the player sees and
/// will tap once the popup goes, so the guide stands clear of it too.
std::vector<Rect> ControlsInSight(const Node& overlay);

}  // namespace game
