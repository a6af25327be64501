#pragma once

#include "game/core/Engine.h"

namespace game {

/// The hub of friends and teams.
class UISocialHandle final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<UISocialHandle> Instance;

  BoundList<Node> btnMenu{this, "btnMenu"};
};

}  // namespace game
