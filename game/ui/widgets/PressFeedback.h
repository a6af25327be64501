#pragma once

#include <span>
#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"

namespace game {

/// Squashes its node in answer to a press, even while the game is paused. What the press does is
/// up to the button beside it.
class PressFeedback : public PointerTarget {
 public:
  struct Step {
    Vec2 scale;
    float seconds;
  };

  bool IsTappable() const override { return false; }

 protected:
  /// Replaces whatever was playing. The steps are multiples of `base`.
  void Play(std::span<const Step> steps, Vec2 base = Vec2{1});

  TweenHandle tween;
};

/// Stays small while it is held, and springs back with a wobble.
class UIButtonHandle final : public PressFeedback {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
};

/// Shrinks and springs back in one go.
class UIButtonClickHandle final : public PressFeedback {
 public:
  void OnPointerDown(const PointerEvent&) override;
};

/// On a click, squashes and stretches around the scale that it was enabled with.
class UIClickHandle final : public PressFeedback {
 public:
  void OnClick(const PointerEvent&) override;

 private:
  void OnEnabled() override { restScale = GetNode().scale; }

  Vec2 restScale{1};
};

/// On a press, squashes and stretches around a scale of 1.
class UIClickHandle1 final : public PressFeedback {
 public:
  void OnPointerDown(const PointerEvent&) override;
};

}  // namespace game
