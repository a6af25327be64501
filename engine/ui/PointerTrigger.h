#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Bound.h"

namespace engine {

/// Runs handlers on pointer events. With none it only keeps taps from what is behind it.
class PointerTrigger : public PointerTarget {
 public:
  bool IsTappable() const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { exit(); }
  void OnClick(const PointerEvent&) override;

  bool HasClickAction() const { return !click.calls.empty() || !clicked.IsEmpty(); }

  Signal<> pressed;
  Signal<> released;
  Signal<> clicked;

 private:
  Command down{this, "down"};
  Command up{this, "up"};
  Command exit{this, "exit"};
  Command click{this, "click"};
};

}  // namespace engine
