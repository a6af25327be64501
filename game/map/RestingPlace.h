#pragma once

#include <tuple>
#include <vector>

#include "game/core/Engine.h"

namespace game {

/// Where a map that scrolls sideways comes to rest to show something. The hub's columns stand over
/// the screen's two edges from top to bottom, so a rest in the middle can leave a level that lies
/// whole on the screen under one of their buttons, where a tap opens the button instead. Of all
/// the places the map can take, it picks by what matters most to the player, in this order:
/// - what it shows lies whole on the screen and clear of the buttons;
/// - so do the levels beside it, the one just played and the one ahead;
/// - as few other levels as can be lie whole on the screen under a button;
/// - it moves as little as it can from where the map would have put it, in the middle.
///
/// All rectangles are in one space, with the content where it is now; an offset moves the content
/// that far to the left.
class RestingPlace {
 public:
  /// `offset` is where the content is now, and the offset runs from 0 to `range`.
  RestingPlace(Rect view, float offset, float range, std::vector<Rect> buttons);

  /// `wanted` is the offset that the map would take for `shown` without the buttons.
  float For(const Rect& shown, const std::vector<Rect>& beside, const std::vector<Rect>& others,
            float wanted) const;

 private:
  /// Whether `shown` is hidden, how many of `beside` are, how many others lie whole under a
  /// button, and how far from `wanted`: lower is better, in that order.
  using Cost = std::tuple<bool, long, long, float>;
  struct Scene {
    const Rect& shown;
    const std::vector<Rect>& beside;
    std::vector<Rect> others;  ///< Only those that can come into view.
    float wanted;
  };

  Cost CostAt(float at, const Scene& scene) const;
  /// Where what is hidden changes: beside each place where an edge meets the view's or a button's.
  std::vector<float> Turns(const Scene& scene) const;
  bool IsCovered(const Rect& rect) const;

  Rect view;
  float offset;
  float range;
  std::vector<Rect> buttons;
};

}  // namespace game
