#include "game/tutorials/overlay/ControlsInSight.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {
namespace {

/// A button this large is a surface that takes a tap anywhere, such as a chest's "tap to open",
/// not a control that she could stand clear of.
constexpr float kLargestControl = 0.25f;

bool IsControl(const Node& node) {
  const Component* control = node.Get<engine::Button>();
  if (!control) control = node.Get<engine::InputField>();
  return control && control->IsLive();
}

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

}  // namespace

std::vector<Rect> ControlsInSight(const Node& overlay) {
  const Rect screen = Screen::Viewport();
  const Affine toWorld = Camera::ToScreen().Inverse();
  std::vector<Rect> controls;
  engine::SceneWalk walk;
  for (const engine::SceneWalk::Entry& entry : walk.Run(engine::SceneWalk::Filter::All)) {
    const Node& node = *entry.node;
    if (entry.opacity <= 0 || !IsControl(node) || node.IsInside(overlay)) continue;
    const Rect drawn = entry.toScreen.Bounds(node.LocalRect());
    if (!drawn.Overlaps(entry.clip)) continue;
    const Rect shown = drawn.Intersection(entry.clip);
    if (shown.IsEmpty() || Area(shown) > kLargestControl * Area(screen)) continue;
    controls.push_back(toWorld.Bounds(shown));
  }
  return controls;
}

}  // namespace game
