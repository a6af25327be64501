#pragma once

#include "game/tutorials/overlay/PosTarget.h"

namespace game {

/// A marker of the overlay. It takes the place and the size of its target, and keeps doing so while
/// the target moves or the window changes shape. Without its target it stays where it was.
class PositionTarget final : public Component {
 public:
  enum class Shape { Circle, Frame, Hand };

  /// At a `scale` of 1 it just surrounds the target.
  void OnTutorial(Vec2 scale, PosTarget posTarget);
  void OnClear() { SetActive(false); }
  void Follow();

  /// In the overlay's space.
  Rect Area() const { return Rect::Around(GetNode().LocalPosition(), GetNode().Size()); }
  float CornerRadius() const;

  void Describe(Attributes& attributes) override { attributes.Add("shape", shape); }

  Bound<Node> picture{this, "picture"};

 private:
  void KeepHandOnScreen();

  Shape shape = Shape::Circle;
  PosTarget target = PosTarget::NONE;
  Vec2 stretch{1};
};

}  // namespace game
