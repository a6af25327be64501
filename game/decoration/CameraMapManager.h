#pragma once

#include <map>

#include "engine/input/PointerTarget.h"
#include "game/core/Singletons.h"

namespace game {

/// A second way to steer the main camera, for a scene that lays a `Toucher` over its picture:
/// drags move the camera, pinches zoom it between `MinZoom` and `MaxZoom`, and a glide takes it to
/// a point. No scene of the game carries it; the gallery shows it.
class CameraMapManager final : public MonoSingleton<CameraMapManager> {
 public:
  static constexpr float MinZoom = 5, MaxZoom = 16, DefaultZoom = 7;
  static constexpr float MovementDuration = 1;
  /// Where it starts for a player who has not been here.
  static constexpr Vec2 kFirstPlace{24, 14};

  void MoveByTouch(float target_x, float target_y, float target_z = 0);
  /// Dropped while a glide runs: only the first one's callback is called.
  void MoveCamera(Vec2 target, float duration, Action callback = {});
  void MoveCamera(Vec2 target, Action callback = {}) {
    MoveCamera(target, MovementDuration, std::move(callback));
  }
  void MoveMapToElement(Vec2 target, bool isZoom, float duration, Action callback = {});
  /// Goes to `DefaultZoom`, whatever is asked.
  void ZoomCamera(float targetZoom);
  /// Positive spreads the fingers, and so zooms in.
  void ZoomByTouch(float increment);
  bool IsMoving() const { return tweenMove.IsActive(); }

 private:
  void OnEnabled() override;

  TweenHandle tweenMove;
};

/// The surface that feeds `CameraMapManager`: one finger that came down on it drags the view, and
/// a second one on it as well turns the drag into a pinch.
class Toucher final : public PointerTarget {
 public:
  /// Whether a press at that spot comes to this surface, not to something over it.
  bool IsHitMe(float pointer_x, float pointer_y) const;

  bool isSingleTouch = false, isMultiTouch = false;

 private:
  void OnEnabled() override;
  void OnStarted() override { OnEnabled(); }
  void OnDisabled() override;
  bool WantsDrag(Vec2) const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override { Lifted(event.pointer); }
  void OnDragEnd(const PointerEvent& event) override { Lifted(event.pointer); }
  void Lifted(int pointer);

  std::map<int, Vec2> fingers;  ///< Window pixels of each finger on the surface.
};

}  // namespace game
