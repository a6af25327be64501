#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// The form that founds a team.
class CreateTeam final : public Component {
 public:
  /// The team picture chosen for the new team.
  static inline int& idAvata = RunValue(0);

  /// Empties the form for a new team.
  void ResetUI();
};

}  // namespace game
