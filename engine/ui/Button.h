#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Bound.h"

namespace engine {

/// Runs its `click` when pressed and released. While held it squashes its `face`, if it has one:
/// a child, so that the game is free to animate the button itself.
class Button : public PointerTarget {
 public:
  bool IsTappable() const override { return interactable; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;
  void Describe(Attributes& attributes) override;

  /// Any button that answers a click, before its handlers run.
  static Signal<>& AnyClicked();

  /// When false it still catches taps, and ignores them.
  bool interactable = true;
  Signal<> clicked;
  Command click{this, "click"};

 protected:
  void OnDisabled() override;

 private:
  MaybeBound<Node> face{this, "face"};
  TweenHandle squash;
};

}  // namespace engine
