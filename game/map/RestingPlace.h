#pragma once

#include <tuple>
#include <vector>

#include "game/core/Engine.h"

namespace game {

/// Where a map that scrolls sideways comes to rest to show something. Buttons may stand over the
/// map's view, and a level under one of them is hidden there: a tap opens the button instead. Of
/// all the places the map can take, it picks by what matters most to the player, in this order:
/// - what it shows lies whole in the view and clear of the buttons;
/// - so do the levels beside it, the one just played and the one ahead;
/// - the next two levels along the road ahead lie whole and clear: she looks for what comes next,
///   and a level that an edge cuts reads as hidden. Where a narrow screen leaves room for them or
///   for a name, the road wins: it is what she taps next;
/// - as few of the sites' names as can be show cut, by the view's edge or by a button: half a
///   name reads as another word, or as none;
/// - the road's next few levels after those lie whole and clear, as many in a row as can be;
/// - as few other levels as can be lie whole in the view under a button;
/// - it moves as little as it can from where the map would have put it, in the middle.
///
/// All rectangles are in one space, with the content where it is now; an offset moves the content
/// that far to the left.
class RestingPlace {
 public:
  /// How many levels beyond the one beside make the road ahead that is kept clear first. Wider
  /// screens show more, but the columns at both edges leave no room to keep them all clear.
  static constexpr int kRoadAhead = 4;
  /// How many of those come before the sites' names.
  static constexpr int kRoadBeforeNames = 2;

  /// What the map shows, beyond the one thing it rests on.
  struct Around {
    std::vector<Rect> beside;  ///< To lie whole and clear.
    std::vector<Rect> ahead;   ///< The levels further on, nearest first.
    std::vector<Rect> names;   ///< The sites' name plates.
    std::vector<Rect> others;  ///< The levels behind, to lie whole under no button.
  };

  /// `offset` is where the content is now, and the offset runs from 0 to `range`.
  RestingPlace(Rect view, float offset, float range, std::vector<Rect> buttons);

  /// `wanted` is the offset that the map would take for `shown` without the buttons.
  float For(const Rect& shown, const Around& around, float wanted) const;

 private:
  /// Whether `shown` is hidden, how many of `beside` are, how many of the road's first levels
  /// are not clear in a row, how many names show cut, how few of the road ahead lie clear in a
  /// row, how many others lie whole under a button, and how far from `wanted`: lower is better,
  /// in that order.
  using Cost = std::tuple<bool, long, long, long, long, long, float>;
  struct Scene {
    const Rect& shown;
    const std::vector<Rect>& beside;
    std::vector<Rect> road;    ///< The road ahead.
    std::vector<Rect> names;   ///< Only those that can come into view.
    std::vector<Rect> others;  ///< The same, the levels beyond the road among them.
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
