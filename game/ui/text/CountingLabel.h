#pragma once

#include "engine/scene/Component.h"
#include "game/core/Engine.h"

namespace game {

/// Counts the label on its node up or down to a number.
class CountingLabel final : public Component {
 public:
  void SetValue(int value);
  /// Carries on from the number shown. A count under way is dropped, with its handler.
  void CountTo(int target, float timeCount, Action onCountFinish = {});

  void Describe(Attributes& attributes) override { attributes.Add("stepTime", stepTime); }

 private:
  Routine ICountLabel(int target, int steps, Action onCountFinish);
  void Show(int value);

  float stepTime = 0.1f;
  int countValue = 0;
  RoutineHandle counting;
};

/// The amount that pops up over a payment, and is gone a moment later.
class ShowCoins final : public Component {
  void OnEnabled() override;
};

}  // namespace game
