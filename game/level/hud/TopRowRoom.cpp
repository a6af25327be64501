#include "game/level/hud/TopRowRoom.h"

#include <algorithm>
#include <limits>

#include "game/tutorials/popups/UIInstructionHandle.h"

namespace game {

REGISTER_COMPONENT(TopRowRoom);

namespace {

constexpr float kGap = 6;

}  // namespace

void TopRowRoom::LateUpdate() {
  const Ref<UIInstructionHandle> tab = UIInstructionHandle::Instance;
  if (!tab) return;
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
  const Node& tabParent = *tab->GetNode().Parent();
  const float tabRight = (toBar * tabParent.ToWorld() * Vec2{tab->TuckedRight(), 0}).x;
  const float needed = std::max(tabRight + kGap - first, 0.0f);
  const float spare = placed(*pause).min.x - kGap - last;
  const bool fits = row->scale.x >= 1 && needed <= spare;
  row->position.x = fits ? needed : 0;
  tab->StandInRow(fits);
}

}  // namespace game
