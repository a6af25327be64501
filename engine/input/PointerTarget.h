#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct PointerEvent {
  int pointer = 0;  ///< Which finger; the mouse is `Input::kMouse`.
  Vec2 screen{0};   ///< Window pixels.
  Vec2 world{0};
  Vec2 worldDelta{0};  ///< Since the last event of this pointer.
};

/// Makes its node's rectangle catch pointers: the topmost such node gets them, and every target on
/// it is told. Pictures and labels catch nothing. Drags and the wheel pass up to the first target
/// that wants them, and a drag cancels the click.
class PointerTarget : public Component {
 public:
  /// `local` is in the node's own space.
  virtual bool Covers(Vec2 local) const { return GetNode().LocalRect().Contains(local); }
  /// Whether a tap here does anything now.
  virtual bool IsTappable() const { return true; }

  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over, wherever the pointer is, or has become a drag of something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pointer left the rectangle while it was pressed.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}

  /// `direction` is in world space.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  /// Notches, positive away from the player. True if used.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace engine
