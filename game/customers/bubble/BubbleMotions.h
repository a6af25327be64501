#pragma once

#include "game/core/Engine.h"

// Small motions for bubbles and markers. Each plays by itself when its node is shown.

namespace game {

/// Springs up from nothing, even while time stands still.
class UIBubbleHandle final : public Component {
 public:
  void OnPlayEffect();
  void Describe(Attributes& attributes) override { attributes.Add("timeTween", timeTween); }

 private:
  void OnEnabled() override { OnPlayEffect(); }

  float timeTween = 0.6f;
};

/// Wobbles, then fades away.
class UIBubbleAnimation final : public Component {
  void OnEnabled() override { StartRoutine(Play()); }
  Routine Play();
};

/// Hops to `_target` and is gone.
class MoveOrder final : public Component {
  void OnStarted() override;

  Bound<Node> _target{this, "_target"};
};

/// Marks waiting food: grows in steps and settles.
class AnimFoodBarWait final : public Component {
  void OnEnabled() override;
};

/// Its farewell: one pulse, then nothing.
class AnimFoodBarWait1 final : public Component {
  void OnEnabled() override { StartRoutine(Play()); }
  Routine Play();
};

}  // namespace game
