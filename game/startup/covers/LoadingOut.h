#pragma once

#include "game/core/Engine.h"

namespace game {

/// What a scene still loads behind the cover, which fades only once it is there.
class CoverHold {
 public:
  virtual bool IsReadyToUncover() const = 0;
  /// Set with `{this, Lifetime()}` by the scene that needs it.
  static Ref<CoverHold>& Current();

 protected:
  ~CoverHold() = default;
};

/// Hides a scene as it starts, fades away and announces the switch. It also starts a level.
class LoadingOut final : public Component {
 private:
  void OnStarted() override { StartRoutine(Reveal()); }
  Routine Reveal();
};

}  // namespace game
