#pragma once

#include "game/core/Engine.h"

// Each directs the skeleton on its own node.

namespace game {

/// A logo goes from its entrance into "idle". Anything else with `isLoop` plays "animation" every
/// few seconds.
class PlayAnimSpine final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnStarted() override;
  void OnDisabled() override { CancelTimer("PlayAnimLogo"); }

  bool isLogo = false;
  bool isLoop = false;
};

/// A character who returns to "idle" after each "say".
class UICharacterHandle final : public Component {
  void OnStarted() override;
};

}  // namespace game
