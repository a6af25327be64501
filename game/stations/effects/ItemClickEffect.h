#pragma once

#include "game/core/Engine.h"

namespace game {

/// The springy swell of something tapped.
class ItemClickEffect final : public Component {
 public:
  /// `OnClick`, if the node has this component.
  static void Pulse(Node& node);

  void OnClick() { Punch(0.1f); }
  /// Twice as strong, for something small such as a cup.
  void OnClickScale() { Punch(0.2f); }

 private:
  void OnEnabled() override { _localScale = GetNode().scale; }
  void OnDisabled() override { Settle(); }
  void Punch(float growth);
  void Settle();

  Vec2 _localScale{1};
  TweenHandle punch;
};

}  // namespace game
