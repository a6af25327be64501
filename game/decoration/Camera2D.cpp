/*
 * Holds the camera inside a resort's picture: OnStarted picks the picture's size and finds its
 * middle, Update works out how far the camera may go, and LateUpdate pulls it back if it went
 * further. While PichZoom blocks movement, the last bounds stay in force.
 */
#include "game/decoration/Camera2D.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/PichZoom.h"

namespace game {

REGISTER_COMPONENT(Camera2D);

void Camera2D::Describe(Attributes& attributes) {
  attributes.Add("IDDecorate", IDDecorate).Add("Area", Area);
}

void Camera2D::OnStarted() {
  if (DecorateController::Instance) IDDecorate = DecorateController::Instance->IDDecorate;
  // Ids count from 1, and one out of range takes the nearest size: 0 the first, 7 the second.
  Size = kAreaSizes[std::clamp(IDDecorate, 1, 2) - 1];
  // "a/b" is a b below the scene's first a.
  const size_t slash = Area.find('/');
  Node* root = Scenes::Find(Area.substr(0, slash));
  Node* picture = root && slash != std::string::npos ? root->Find(Area.substr(slash + 1)) : root;
  if (picture) {
    Offset = picture->WorldPosition();
  } else {
    Log::Error("The resort has no picture named {}", Area);
  }
  UpdateBounds();
  Camera::SetPosition(Offset);
}

void Camera2D::Update() {
  if (!(PichZoom::instance && PichZoom::instance->blockMove)) UpdateBounds();
}

void Camera2D::UpdateBounds() {
  const float halfHeight = Camera::HalfHeight();
  const float halfWidth = halfHeight * Screen::Aspect();
  // With Offset.x 0, a picture 76.8 wide and a view 40 wide, Left is 20 - 38.4 = -18.4 and Right
  // is 18.4.
  Left = Offset.x + (halfWidth - Size.x / 2);
  Right = Offset.x + (Size.x / 2 - halfWidth);
  Top = Offset.y + (Size.y / 2 - halfHeight);
  Bottom = Offset.y + (halfHeight - Size.y / 2);
}

void Camera2D::LateUpdate() {
  // A view wider or taller than the picture, as during the fireworks, stays on its middle.
  const auto clamp = [](float value, float low, float high, float middle) {
    return low <= high ? std::clamp(value, low, high) : middle;
  };
  const Vec2 now = Camera::Position();
  const Vec2 kept{clamp(now.x, Left, Right, Offset.x), clamp(now.y, Bottom, Top, Offset.y)};
  if (kept != now) Camera::SetPosition(kept);
}

}  // namespace game
