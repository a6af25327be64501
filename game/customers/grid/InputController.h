#pragma once

#include <optional>

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"

namespace game {

/// Finds the node of the walk grid under a press. Its own node's origin is the grid's.
class InputController final : public PointerTarget {
 public:
  static std::optional<int> ConvertPositionCanvasToPostionNode(Vec2 local);

  std::optional<int> pressedNode;

 private:
  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace game
