#pragma once

#include "game/core/Engine.h"

namespace game {

/// The cover behind which the game goes from a map to a level and back. A scene gets it, with
/// `LoadingOut`, from the template "Loading/SceneCovers".
class LoadingNew final : public Component {
 public:
  static inline Ref<LoadingNew> Instance;

  /// Does nothing while a switch is under way.
  void LoadingData(int idScene);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine Load(int idScene);

  Bound<Node> imgLoading{this, "imgLoading"};
  RoutineHandle loading;
};

}  // namespace game
