/*
 * Turns a press into the number of the nearest walk grid node, or into nothing when it falls
 * outside the grid.
 */
#include "game/customers/grid/InputController.h"

#include <cmath>

#include "game/core/WalkGrid.h"

namespace game {

REGISTER_COMPONENT(InputController);

std::optional<int> InputController::ConvertPositionCanvasToPostionNode(Vec2 local) {
  const int column = std::lround((local.x - Common::posX) / Common::sizeWidth);
  const int row = std::lround((local.y - Common::posY) / Common::sizeHeight);
  if (column < 0 || column >= Common::sizeMapX || row < 0 || row >= Common::sizeMapY) return {};
  // Numbers run row by row: with ten columns, row 2 and column 3 give 23.
  return row * Common::sizeMapX + column;
}

void InputController::OnPointerDown(const PointerEvent& event) {
  pressedNode = ConvertPositionCanvasToPostionNode(GetNode().WorldToLocal(event.world));
}

}  // namespace game
