#pragma once

#include "game/core/Engine.h"

namespace game {

/// Pans and zooms a decoration scene's camera.
class PichZoom final : public Component {
 public:
  static inline Ref<PichZoom> instance;

  bool blockMove = true;
};

}  // namespace game
