#pragma once

#include "game/core/Engine.h"

namespace game {

/// The squash and hop with which a kitchen item makes its entrance.
class UIEffectItem final : public Component {
 public:
  /// From where it stands now, ending at a scale of 1.
  void PlayEffect() { Hop(GetNode().position.y, Vec2{1}); }
  /// About the place and scale that it had when it was enabled.
  void OnPlayEffectUpgrade() { Hop(localY, localScale); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Hop(float groundY, Vec2 scale);
  Routine Squash(float groundY, Vec2 scale);

  Handler onUpgrade{this, "OnPlayEffectUpgrade", &UIEffectItem::OnPlayEffectUpgrade};
  RoutineHandle hopping;
  TweenHandle scaling;
  float localY = 0;
  Vec2 localScale{1};
};

}  // namespace game
