/*
 * Tells a hold from a tap with a routine that sets `held` after a delay, which the pointer's
 * release then checks.
 */
#include "game/ui/widgets/UIHoldHandle.h"

#include "engine/storage/Prefs.h"
#include "game/core/PlayerPrefKey.h"

namespace game {

REGISTER_COMPONENT(UIHoldHandle);

void UIHoldHandle::OnPointerDown(const PointerEvent&) {
  waiting.Stop();
  waiting = StartRoutine(AwaitHold());
}

Routine UIHoldHandle::AwaitHold() {
  constexpr float kHoldSeconds = 0.5f;
  co_await Seconds(kHoldSeconds);
  held = true;
  hold();
}

void UIHoldHandle::OnPointerUp(const PointerEvent&) {
  waiting.Stop();
  // Reading the flag also clears it, so one hold gives at most one `release`.
  if (!std::exchange(held, false)) return;
  release();
  constexpr auto& kLearnt = PlayerPrefKey::INSTRUCTION_DISH_TUTORIAL;
  if (!Prefs::HasKey(kLearnt)) Prefs::SetInt(kLearnt, 1);
}

}  // namespace game
