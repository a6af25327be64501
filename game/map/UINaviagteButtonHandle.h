#pragma once

#include "game/core/Engine.h"

namespace game {

/// The map's button to the world chooser. A hand points at it while a new world is waiting.
class UINaviagteButtonHandle final : public Component {
 public:
  static inline Ref<UINaviagteButtonHandle> Instance;

  void DisableHand();

  bool ShowHand = false;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OpenChooser();

  Bound<Node> hand{this, "hand"};
  Handler onOpen{this, "OpenChooser", &UINaviagteButtonHandle::OpenChooser};
};

}  // namespace game
