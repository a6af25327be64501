/*
 * Steers the main camera by touch and by timed glides. Toucher remembers where each finger pressed
 * on it is, and passes one finger's drag to MoveByTouch and a pinch to ZoomByTouch on the
 * CameraMapManager singleton, which sets the shared Camera directly.
 */
#include "game/decoration/CameraMapManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Prefs.h"

namespace game {

REGISTER_COMPONENT(CameraMapManager);
REGISTER_COMPONENT(Toucher);

namespace {

/// Size units for each window pixel by which two fingers spread.
constexpr float kPinchSpeed = 0.01f;

}  // namespace

void CameraMapManager::OnEnabled() {
  // Nothing writes "Decorate" yet; a player who had it would come back close up.
  if (Prefs::HasKey("Decorate")) {
    Camera::SetHalfHeight(MinZoom);
  } else {
    Camera::SetHalfHeight(MaxZoom);
    Camera::SetPosition(kFirstPlace);
  }
}

void CameraMapManager::MoveByTouch(float target_x, float target_y, float /*target_z*/) {
  Camera::SetPosition(Camera::Position() + Vec2{target_x, target_y});
}

void CameraMapManager::MoveCamera(Vec2 target, float duration, Action callback) {
  if (IsMoving()) return;
  const Vec2 from = Camera::Position();
  const auto glide = [from, target](float share) {
    Camera::SetPosition(glm::mix(from, target, share));
  };
  tweenMove = Tween()
                  .Number(0, 1, duration, glide)
                  .Ease(Ease::OutQuad)
                  .OnComplete([this, callback = std::move(callback)] {
                    // Cleared before the callback runs, so a callback that starts another glide is
                    // not turned away by the IsMoving check.
                    tweenMove = {};
                    if (callback) callback();
                  });
}

void CameraMapManager::MoveMapToElement(Vec2 target, bool isZoom, float duration, Action callback) {
  MoveCamera(target, duration, std::move(callback));
  // The zoom jumps at once while the move glides, and it happens even when MoveCamera drops the
  // move.
  if (isZoom) ZoomCamera(DefaultZoom);
}

void CameraMapManager::ZoomCamera(float /*targetZoom*/) { Camera::SetHalfHeight(DefaultZoom); }

void CameraMapManager::ZoomByTouch(float increment) {
  // A smaller half height shows less of the scene. Fingers 100 pixels further apart give 100 *
  // 0.01 = 1, so a half height of 7 becomes 6.
  Camera::SetHalfHeight(std::clamp(Camera::HalfHeight() - increment, MinZoom, MaxZoom));
}

// Menus take one finger at a time, but this surface is pinched.
void Toucher::OnEnabled() { Input::SetMultiTouch(true); }
void Toucher::OnDisabled() { Input::SetMultiTouch(false); }

bool Toucher::IsHitMe(float pointer_x, float pointer_y) const {
  return Input::NodeAt({pointer_x, pointer_y}) == &GetNode();
}

void Toucher::OnPointerDown(const PointerEvent& event) {
  if (!IsHitMe(event.screen.x, event.screen.y)) return;
  fingers[event.pointer] = event.screen;
  if (fingers.size() == 1) isSingleTouch = true;
  // A third finger is remembered but changes neither flag, and OnDrag then neither pinches nor
  // moves until one lifts.
  if (fingers.size() == 2) {
    isMultiTouch = true;
    isSingleTouch = false;
  }
}

void Toucher::OnDrag(const PointerEvent& event) {
  const auto finger = fingers.find(event.pointer);
  if (finger == fingers.end()) return;
  if (isMultiTouch && fingers.size() == 2) {
    // Measured before the new position is stored, since storing it overwrites the old one the
    // pinch is compared with.
    const float before = glm::distance(fingers.begin()->second, std::next(fingers.begin())->second);
    finger->second = event.screen;
    const float now = glm::distance(fingers.begin()->second, std::next(fingers.begin())->second);
    return CameraMapManager::Instance()->ZoomByTouch((now - before) * kPinchSpeed);
  }
  finger->second = event.screen;
  // The picture moves with the finger, so the camera moves against it.
  if (isSingleTouch)
    CameraMapManager::Instance()->MoveByTouch(-event.worldDelta.x, -event.worldDelta.y);
}

void Toucher::Lifted(int pointer) {
  // Both pointer up and drag end come here, so a second call for the same finger finds nothing to
  // erase and must not touch the flags.
  if (!fingers.erase(pointer)) return;
  if (isMultiTouch) {
    isMultiTouch = false;
    // When one of two fingers lifts, the other goes on as a drag without being pressed again.
    isSingleTouch = !fingers.empty();
  } else if (fingers.empty()) {
    isSingleTouch = false;
  }
}

}  // namespace game
