#include "game/core/Engine.h"
#include "game/core/Singletons.h"
#include "game/startup/download/Installation.h"

namespace game {

/// Keeps the downloaded content up to date for as long as the game runs, in any scene: a player
/// who stays in the second world still gets the update that failed when it opened.
class ContentUpdates final : public SingletonPersistent<ContentUpdates> {
  /// Often enough for a back-off of a few seconds, and no burden on the disk.
  static constexpr float kLookEverySeconds = 1;

  void Update() override {
    if (!IsTheInstance() || !nextLook.HasPassed()) return;
    nextLook = Time::Deadline{kLookEverySeconds, /*realTime=*/true};
    Installation::KeepUpToDate();
  }

  Time::Deadline nextLook;
};
REGISTER_COMPONENT(ContentUpdates);

}  // namespace game
