/*
 * Passes pointer events on, first to a command and then, except on exit, to a signal.
 */
#include "engine/ui/PointerTrigger.h"

namespace engine {

REGISTER_COMPONENT(PointerTrigger);

// A handler for `exit` alone does not make it tappable.
bool PointerTrigger::IsTappable() const {
  return !down.calls.empty() || !up.calls.empty() || !click.calls.empty() || !pressed.IsEmpty() ||
         !released.IsEmpty() || !clicked.IsEmpty();
}

void PointerTrigger::OnPointerDown(const PointerEvent&) {
  down();
  pressed();
}

void PointerTrigger::OnPointerUp(const PointerEvent&) {
  up();
  released();
}

void PointerTrigger::OnClick(const PointerEvent&) {
  click();
  clicked();
}

}  // namespace engine
