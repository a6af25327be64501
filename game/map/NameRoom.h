#pragma once

#include <optional>
#include <vector>

#include "game/core/Engine.h"

namespace game {

/// What the pictures and words of `node` and all below it cover, in world units, but for the
/// subtree `except`.
Rect ShownBounds(const Node& node, const Node* except = nullptr);

/// Where a site's name plate stands while the map rests. Over its building if it lies whole in the
/// view there and clear of everything else the map shows; else at the nearest place beside the
/// building where it does. A name that the view's edge would cut first comes in along its row just
/// far enough to be whole, since that keeps it at the building's part in view; from there, where a
/// level, a gate or a button is in the way, it takes the nearest clear place either way along the
/// row, or just above or below what is in the way, as long as it stays beside its building: over
/// the building's width, and from a plate's height below its foot up to its top. A name that far
/// from its building would name whatever stands beside it instead.
///
/// All rectangles are in one space.
class NameRoom {
 public:
  /// Between the plate and the view's edge, or anything else, once it has moved.
  static constexpr float kInset = 8;

  /// `taken` is what a plate must keep clear of.
  NameRoom(Rect view, std::vector<Rect> taken);

  /// How far the plate moves from `home`, or nothing where no place beside `building` is clear.
  std::optional<Vec2> For(const Rect& home, const Rect& building) const;

 private:
  bool IsClear(const Rect& plate) const;

  Rect view;
  std::vector<Rect> taken;
};

}  // namespace game
