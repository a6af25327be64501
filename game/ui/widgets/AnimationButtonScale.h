#pragma once

#include "game/core/Engine.h"

namespace game {

/// Makes a button breathe, to draw the eye to it.
class AnimationButtonScale final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("Gift", Gift); }

 private:
  void OnEnabled() override { StartRoutine(Breathe()); }
  Routine Breathe();

  bool Gift = false;  ///< A fifth larger.
};

}  // namespace game
