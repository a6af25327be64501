#pragma once

#include <vector>

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"

namespace engine {
class Cover;
}

namespace game {

class PositionTarget;

/// Catches every tap on its node, and hands it to a tutorial that wants it.
class TutorialTap final : public PointerTarget {
 public:
  /// Taps in the first `deafSeconds` are ignored: they were meant for the game.
  void Listen(Action action, float deafSeconds = 0);

  /// Its own rectangle, less the gap. The hole is sized to its marker, so that a tap beside it
  /// falls to the block panel under it.
  bool Covers(Vec2 local) const override {
    return PointerTarget::Covers(local) && !(gap && gap->Contains(local));
  }
  bool IsTappable() const override { return callback && listensFrom.HasPassed(); }
  void OnPointerDown(const PointerEvent&) override;

  std::optional<Rect> gap;  ///< Taps here go through to the game.

 private:
  Action callback;
  Time::Deadline listensFrom;
};

/// Dims the screen, but for a hole under each of up to two markers.
class TargetTutorial final : public Component {
 public:
  /// A tap on the first hole runs `callback`.
  void OnTutorial(std::vector<Ref<PositionTarget>> focusFrames, Action callback);
  void OnClear();
  void Follow();

  /// The first hole, in the overlay's space.
  std::optional<Rect> Hole() const;
  /// Every hole, the first one first.
  std::vector<Rect> Holes() const;

 private:
  Bound<Cover> _coverImage{this, "_coverImage"};
  Bound<TutorialTap> hole{this, "hole"};
  std::vector<Ref<PositionTarget>> imgFocus;
  bool isShown = false;
};

}  // namespace game
