#include "game/decoration/PichZoom.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Screens.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/MissionController.h"
#include "game/level/GameController.h"

namespace game {

REGISTER_COMPONENT(PichZoom);

namespace {

/// After the level's controller, which sets the size that the fireworks ask for first.
constexpr int kAfterTheController = 1;
/// World units that a finger resting on an object may wander before it counts as a drag.
constexpr float kHoldTolerance = 0.1f;

/// The resort and its objects stand in the world; whatever is on a canvas is the interface.
bool IsUi(const Node* node) { return node && node->GetInParents<Canvas>(); }

}  // namespace

void PichZoom::OnCreated() {
  EventDispatcher::AddListener(EventName::ChangeSizeMainCamera, this,
                               &PichZoom::SetsizeCameraEffect, kAfterTheController);
  // The scene's cover is gone: the camera follows a finger from now on.
  EventDispatcher::AddListener(EventName::SwitchScene, this, [this] { blockMove = false; });
  Input::Pressed().Add(this, [this](Vec2 pixels, Node* under) { Pressed(pixels, under); });
  Input::WheelUnused().Add(this, [this](Vec2, float notches) {
    if (IsLive()) zoom(notches, MouseZoomSpeed);
  });
}

void PichZoom::OnEnabled() {
  instance = this;
  AllowPinch();
  zoomOutMin = kZoomOutMin;
  zoomOutMax = kZoomOutMax;
  StartRoutine(SizeOnceTheCameraIsKnown());
}

// Menus take one finger at a time, but a resort is pinched. The scene's popups have their say as
// they are enabled, so this waits for them.
void PichZoom::OnStarted() { AllowPinch(); }
void PichZoom::AllowPinch() { Input::SetMultiTouch(true); }

void PichZoom::OnDisabled() { Input::SetMultiTouch(false); }

Routine PichZoom::SizeOnceTheCameraIsKnown() {
  co_await Until(
      [] { return GameController::Instance() && GameController::Instance()->CameraDecorate; });
  Camera::SetHalfHeight(zoomOutMax);
}

void PichZoom::Pressed(Vec2 pixels, const Node* under) {
  if (!IsLive() || Input::Touches().size() != 1) return;
  touchStart = Camera::ScreenToWorld(pixels);
  // A finger that came down on a button or a popup never drags the resort along.
  pressedOnResort = !IsUi(under);
}

void PichZoom::Update() {
  const std::vector<Vec2> touches = Input::Touches();
  // When one of two fingers lifts, the other drags on from where it is, not from where it began.
  if (touches.size() == 1 && lastTouches == 2) touchStart = Camera::ScreenToWorld(touches[0]);
  if (touches.empty()) pressedOnResort = false;
  lastTouches = touches.size();
  if (touches.size() == 2) {
    Pinch(touches[0], touches[1]);
  } else {
    lastPinch.reset();
    if (touches.size() == 1) Drag(touches[0]);
  }
}

void PichZoom::Pinch(Vec2 first, Vec2 second) {
  if (lastPinch) {
    const float before = glm::distance(lastPinch->first, lastPinch->second);
    zoom(before - glm::distance(first, second), TouchZoomSpeed);
  }
  lastPinch = {first, second};
}

void PichZoom::Drag(Vec2 pixels) {
  if (!pressedOnResort) return;
  const Vec2 shift = touchStart - Camera::ScreenToWorld(pixels);
  if (!blockMove && checkMove(pixels) && shift != Vec2{0}) {
    Camera::SetPosition(Camera::Position() + shift);
  }
  // A finger that wanders is dragging, so the object under it is not being held.
  const Ref<DecorateController> scene = DecorateController::Instance;
  if (glm::any(glm::greaterThanEqual(glm::abs(shift), Vec2{kHoldTolerance})) && scene &&
      scene->Arrow) {
    scene->Arrow->Destroy();
    scene->Arrow = {};
  }
}

bool PichZoom::checkMove(Vec2 pixels) { return !IsUi(Input::NodeAt(pixels)); }

void PichZoom::zoom(float increment, float speed) {
  if (MissionController::Instance || increment == 0) return;
  const float size = Camera::HalfHeight() + increment * speed;
  Camera::SetHalfHeight(std::clamp(size, zoomOutMin, zoomOutMax));
}

void PichZoom::MoveCamera(float posmove_x, float posmove_y) {
  tmove.Kill();
  const Vec2 from = Camera::Position();
  const Vec2 to{posmove_x, posmove_y};
  const auto glide = [from, to](float share) { Camera::SetPosition(glm::mix(from, to, share)); };
  tmove = Tween().Number(0, 1, kMoveSeconds, glide).Ease(Ease::Linear);
}

void PichZoom::SetsizeCameraEffect(int size) {
  if (size == GameSetting::MaxSizeCamera) {
    blockMove = true;
    zoomOutMax = GameSetting::MaxSizeCamera;
    Camera::SetHalfHeight(zoomOutMax);
  } else if (size == GameSetting::MinSizeCamera) {
    blockMove = false;
    zoomOutMin = kZoomOutMin;
    zoomOutMax = kZoomOutMax;
    Camera::SetHalfHeight(zoomOutMax);
  }
}

}  // namespace game
