#include "game/maphub/NaviSlide.h"

#include "game/core/EventDispatcher.h"

namespace game {

REGISTER_COMPONENT(NaviSlide);

void NaviSlide::OnCreated() {
  home = GetNode().position;
  EventDispatcher::AddListener(EventName::ShowNavi, this, [this] { Slide(true); });
  EventDispatcher::AddListener(EventName::HideNavi, this, [this] { Slide(false); });
}

void NaviSlide::Slide(bool show) {
  constexpr float kSeconds = 0.25f;
  if (std::exchange(showing, show) == show) return;
  GetNode().takesInput = show;
  move.Kill();
  move = Tween().Move(show ? home : home + away, kSeconds).IgnoreTimeScale();
}

}  // namespace game
