/*
 * Plays the arrow's "up" animation at 3.2 times its normal speed.
 */
#include "game/decoration/ArrowAnim.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

REGISTER_COMPONENT(ArrowAnim);

void ArrowAnim::PlayAim() {
  constexpr float kAimSpeed = 3.2f;
  AnimArrow->Initialize();
  AnimArrow->timeScale = kAimSpeed;
  AnimArrow->Play("up");
}

}  // namespace game
