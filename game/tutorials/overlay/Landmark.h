#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

/// Something that the guide must not stand in front of while she talks: a screen's title, or a
/// counter that the player is being told about.
class Landmark final : public Component {
 public:
  /// What the showing ones cover, in world units.
  static std::vector<Rect> Areas();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace game
