#include "game/level/hud/TopRowRoom.h"

#include <algorithm>
#include <limits>

namespace game {

REGISTER_COMPONENT(TopRowRoom);

namespace {

constexpr float kGap = 6;

}  // namespace

void TopRowRoom::OnEnabled() {
  if (!Instance) Instance = this;
}

bool TopRowRoom::MakeRoom(Vec2 tabRight) {
  const Affine toBar = GetNode().ToWorld().Inverse();
  const auto placed = [&](const Node& node) { return toBar.Bounds(node.WorldRect()); };
  row->position.x = 0;
  // Every item of the row, shown or not: a badge that shows later must not move it again.
  float first = std::numeric_limits<float>::max();
  float last = std::numeric_limits<float>::lowest();
  for (int i = 0; i < row->ChildCount(); ++i) {
    const Rect item = placed(row->Child(i));
    if (item.IsEmpty()) continue;
    first = std::min(first, item.min.x);
    last = std::max(last, item.max.x);
  }
  const float needed = std::max((toBar * tabRight).x + kGap - first, 0.0f);
  const float spare = placed(*pause).min.x - kGap - last;
  const bool fits = row->scale.x >= 1 && needed <= spare;
  row->position.x = fits ? needed : 0;
  return fits;
}

}  // namespace game
