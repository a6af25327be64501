#pragma once

#include "game/core/Engine.h"

namespace game {

/// A star that swings out and back while its parent flies straight to a target, which then pulses.
class StarEffect final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("time", time); }

  Ref<Node> _target;  ///< Without one it stays where it is.

 private:
  void OnStarted() override;
  void scaleTopbar();

  float time = 0.5f;
};

}  // namespace game
