#pragma once

#include "game/core/Engine.h"

namespace game {

/// Makes room at the left end of the level's top row for the recipe's tab. Under the row, where
/// the tab used to hang, the first seat's guest stands with her head and her order from 16:9 on:
/// so the row moves right as far as the pause button lets it, and the tab stands in it. A window
/// too narrow for that shrinks the row and has nothing to spare, but it also draws the restaurant
/// smaller, and there the tab hangs under the row's left end, above the guests' heads.
class TopRowRoom final : public Component {
 public:
  static inline Ref<TopRowRoom> Instance;

  /// Moves the row right, as far as the pause button lets it, to leave room at its left end for a
  /// tab whose right edge stands at the point `tabRight`, in world space. True if the tab fits in
  /// the row; false, with the row where the template put it, if not.
  bool MakeRoom(Vec2 tabRight);

 private:
  void OnEnabled() override;
  void OnDisabled() override { Instance = nullptr; }

  Bound<Node> row{this, "FitWidth"};
  Bound<Node> pause{this, "ButtonPause"};
};

}  // namespace game
