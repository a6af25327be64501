#pragma once

#include <deque>

#include "game/core/Engine.h"

namespace game {

/// Moves a customer: along the pavement, through the door, to its seat and out again. It stands
/// still while the game is paused and needs no telling to go on.
class CustomerWalk final : public Component {
 public:
  struct Milestones {
    Action atDoor;  ///< Taking the last step outside.
    Action inside;
    Action atSeat;
  };

  /// Small, far off and out of sight.
  void WaitOutside();
  /// By the route of seat `seat`, ending at `place`.
  void Enter(int seat, const Node& place, Milestones milestones);
  void StandAt(const Node& place);
  /// Straight to the exit on that seat's side, from wherever it is.
  void Exit(int seat, Action gone);

 private:
  struct Step {
    Vec2 to;
    float seconds;
    Action then;
  };

  void Update() override;
  void Grow(float seconds);
  void Turn(float dx);
  void SetDepth(Layer layer, int order);
  Vec2 PositionOf(const Node& place) const;

  Bound<Node> ObjBG{this, "ObjBG"};  ///< The body, which turns without the bubble.

  std::deque<Step> steps;
  Vec2 stepStart{0};
  float stepTime = 0;
  /// Seconds into growing to full size; negative while that is still to begin.
  std::optional<float> growth;
};

}  // namespace game
