/*
 * Swells a tapped node from the scale it had when it was enabled, and restores that scale before
 * each new swell and on disabling.
 */
#include "game/stations/effects/ItemClickEffect.h"

namespace game {

REGISTER_COMPONENT(ItemClickEffect);

void ItemClickEffect::Pulse(Node& node) {
  if (auto* effect = node.Get<ItemClickEffect>()) effect->OnClick();
}

void ItemClickEffect::Punch(float growth) {
  constexpr float kSeconds = 0.6f;
  if (!IsLive()) return;
  Settle();  // Or quick taps would pile up.
  // The x scale serves both axes: at a scale of 2, a growth of 0.1 punches by 0.2.
  punch = Tween().PunchScale(Vec2{_localScale.x * growth}, kSeconds);
}

void ItemClickEffect::Settle() {
  punch.Kill();
  GetNode().scale = _localScale;
}

}  // namespace game
