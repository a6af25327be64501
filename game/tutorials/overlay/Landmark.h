#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

/// Something that the guide must not stand in front of while she talks: a screen's title, or a
/// counter, a price or a picture that the player is being told about.
class Landmark final : public Component {
 public:
  struct Area {
    Rect rect;  ///< In world units.
    bool yields;

    bool operator==(const Area&) const = default;
  };

  /// What the showing ones cover.
  static std::vector<Area> Areas();

  void Describe(Attributes& attributes) override { attributes.Add("yields", yields); }

  /// Where a screen leaves her no room, she stands on this, a title, rather than on what she
  /// speaks of.
  bool yields = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace game
