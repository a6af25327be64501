/*
 * Swings a button without end between a taller and a wider pose, 0.6 seconds each way, so a full
 * breath takes 1.2 seconds.
 */
#include "game/ui/widgets/AnimationButtonScale.h"

namespace game {

REGISTER_COMPONENT(AnimationButtonScale);

Routine AnimationButtonScale::Breathe() {
  constexpr float kSeconds = 0.6f;
  const Vec2 tall = Gift ? Vec2{1.17f, 1.23f} : Vec2{0.98f, 1.03f};
  const Vec2 wide = Gift ? Vec2{1.2f, 1.17f} : Vec2{1.02f, 0.98f};
  while (true) {
    co_await Tween().Scale(tall, kSeconds);
    co_await Tween().Scale(wide, kSeconds);
  }
}

}  // namespace game
