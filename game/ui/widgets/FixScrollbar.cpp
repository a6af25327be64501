/*
 * Moves the scroll handles to match the view's position, without resizing them.
 */
#include "game/ui/widgets/FixScrollbar.h"

namespace game {
namespace {

void Place(const Ref<Node>& handle, int axis, Vec2 fractions) {
  if (!handle) return;
  const float travel = handle->Parent()->Size()[axis] - handle->Size()[axis];
  // On a track of 300, a handle of 100 goes to -100, 0 or 100 for fractions 0, 0.5 and 1.
  handle->position[axis] = (Clamp01(fractions[axis]) - 0.5f) * travel;
}

}  // namespace

REGISTER_COMPONENT(FixScrollbar);

void FixScrollbar::LateUpdate() {
  ScrollView::LateUpdate();
  Place(horizontalHandle, 0, NormalisedPosition());
  Place(verticalHandle, 1, NormalisedPosition());
}

}  // namespace game
