#pragma once

#include "game/core/Engine.h"

namespace game {

/// Pans and zooms a decoration scene's camera.
class PichZoom final : public Component {
 public:
  static inline Ref<PichZoom> instance;

  /// Glides the camera until `world` is in the middle of the view.
  void MoveCamera(Vec2 world);

  bool blockMove = true;
};

}  // namespace game
