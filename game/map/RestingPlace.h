#pragma once

#include <array>
#include <vector>

#include "game/core/Engine.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Where the map comes to rest to show something: as near as it can to where the scroll would
/// centre it, with it wholly in view and clear of the hub's buttons, and with as few as it can of
/// the levels that the player can tap lying under them: the next first, then those just played. The
/// hub's columns stand at both edges of the screen and its bar along the bottom, where the road
/// runs too, so the middle alone often leaves the levels just played under them.
class RestingPlace {
 public:
  /// Of the levels that the player can tap, those that matter most come first.
  enum class Rank { Next, JustPlayed, Played };
  struct Level {
    Rect rect;  ///< In world units, with the map where it is now.
    Rank rank;
  };

  /// `buttons` are what lies over the map, in world units.
  RestingPlace(ScrollView& scroll, const std::vector<Level>& levels,
               const std::vector<Rect>& buttons);

  /// `centred` is the offset that the scroll would take for `shown`.
  Vec2 For(const Node& shown, Vec2 centred) const;

 private:
  /// How many of the levels in view of each rank lie under a button with the map at `offset`.
  std::array<int, 3> Hidden(Vec2 offset) const;
  bool IsUnderAButton(const Rect& rect) const;
  Rect Moved(const Rect& rect, Vec2 offset) const;

  ScrollView& scroll;
  Rect view;
  std::vector<Level> levels;
  std::vector<Rect> buttons;
};

}  // namespace game
