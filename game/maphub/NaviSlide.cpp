/*
 * Slides a bar out of view and back on events, and reports where the bars' buttons lie when at
 * home, even while a bar is away or moving.
 */
#include "game/maphub/NaviSlide.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "game/core/EventDispatcher.h"

namespace game {

REGISTER_COMPONENT(NaviSlide);

std::vector<Rect> NaviSlide::ButtonsAtHome() {
  std::vector<Rect> buttons;
  for (const Ref<NaviSlide>& bar : Scenes::FindAll<NaviSlide>()) {
    Node& node = bar->GetNode();
    if (!node.IsActive()) continue;
    // A bar lays out its buttons at the end of the frame in which one came or went.
    if (Layout* layout = node.Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
    // The way still left to home, in world units: a bar 200 units below home shifts its rectangles
    // up by that much.
    const Vec2 away = node.Parent()->ToWorld().Direction(bar->home - node.position);
    for (Node* button : node.Children()) {
      if (!button->IsActiveSelf()) continue;
      const Rect rect = button->WorldRect();
      buttons.push_back({rect.min + away, rect.max + away});
    }
  }
  return buttons;
}

void NaviSlide::OnCreated() {
  home = GetNode().position;
  EventDispatcher::AddListener(EventName::ShowNavi, this, [this] { Slide(true); });
  EventDispatcher::AddListener(EventName::HideNavi, this, [this] { Slide(false); });
}

void NaviSlide::Slide(bool show) {
  constexpr float kSeconds = 0.25f;
  // A repeated event changes nothing.
  if (std::exchange(showing, show) == show) return;
  GetNode().takesInput = show;
  // A turn midway starts from where the bar is, without two tweens pulling at it.
  move.Kill();
  move = Tween().Move(show ? home : home + away, kSeconds).IgnoreTimeScale();
}

}  // namespace game
