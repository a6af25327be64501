#include "engine/skeleton/Skeleton.h"
#include "game/core/Engine.h"

namespace game {

/// The guide makes her entrance whenever she is shown, and then idles.
class AnimationTut final : public Component {
  void OnEnabled() override { StartRoutine(Enter()); }

  Routine Enter() {
    constexpr float kEntranceSeconds = 3;
    animMC->Initialize();
    animMC->Play("tuttorial-spawn");
    co_await RealSeconds(kEntranceSeconds);
    animMC->Loop("tuttorial-idle");
  }

  Bound<Skeleton> animMC{this, "animMC"};
};
REGISTER_COMPONENT(AnimationTut);

}  // namespace game
