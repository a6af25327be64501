#pragma once

#include "game/core/Engine.h"

namespace game {

/// Pans and zooms a decoration scene's camera: a finger or the mouse drags the resort, two fingers
/// or the wheel zoom it, and an object that the player is about to dress can be brought to the
/// middle. It sits on the camera's node of "DecorateCameraCanvas".
class PichZoom final : public Component {
 public:
  static inline Ref<PichZoom> instance;

  /// The sizes between which the player may zoom: half the height of the view, in world units.
  static constexpr float kZoomOutMin = 13, kZoomOutMax = 16;
  /// Size units for each window pixel by which two fingers close.
  static constexpr float TouchZoomSpeed = 0.05f;
  /// Size units for each notch of the wheel; a notch towards the player zooms in.
  static constexpr float MouseZoomSpeed = 8;
  static constexpr float kMoveSeconds = 0.5f;

  /// Glides the camera there, in place of any glide still under way.
  void MoveCamera(float posmove_x, float posmove_y);
  /// Glides the camera until `world` is in the middle of the view.
  void MoveCamera(Vec2 world) { MoveCamera(world.x, world.y); }
  void zoom(float increment, float speed);
  /// Whether the pointer at that spot is over the resort itself, not over a button or a popup.
  static bool checkMove(Vec2 pixels);

  /// Set while the scene is being left and while fireworks fill the screen; nothing pans then.
  bool blockMove = true;
  float zoomOutMin = kZoomOutMin, zoomOutMax = kZoomOutMax;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  static void AllowPinch();
  void Update() override;
  void Pressed(Vec2 pixels, const Node* under);
  void Pinch(Vec2 first, Vec2 second);
  void Drag(Vec2 pixels);
  void SetsizeCameraEffect(int size);
  Routine SizeOnceTheCameraIsKnown();

  Vec2 touchStart{0};  ///< The world point under the first finger when it came down.
  /// The two fingers of the last frame, while there were two.
  std::optional<std::pair<Vec2, Vec2>> lastPinch;
  size_t lastTouches = 0;
  bool pressedOnResort = false;
  TweenHandle tmove;
};

}  // namespace game
