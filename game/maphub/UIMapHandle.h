#pragma once

#include "game/core/Engine.h"

namespace game {

/// The hub of the map scene.
class UIMapHandle final : public Component {
 public:
  static inline Ref<UIMapHandle> Instance;

  void ShowPopupFB();
};

}  // namespace game
