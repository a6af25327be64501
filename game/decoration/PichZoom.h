#pragma once

#include "game/core/Engine.h"

namespace game {

/// Pans and zooms a decoration scene's camera.
class PichZoom final : public Component {
 public:
  static inline Ref<PichZoom> instance;

  /// Glides the camera there, in place of any glide still under way.
  void MoveCamera(float posmove_x, float posmove_y);

  bool blockMove = true;
};

}  // namespace game
