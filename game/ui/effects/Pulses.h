#pragma once

#include <vector>

#include "game/core/Engine.h"

// Endless little motions that draw the eye to a node.

namespace engine {
class Image;
}

namespace game {

/// Swells and shakes like a present with something inside, for as long as it is enabled.
class EffectGift final : public Component {
  void OnEnabled() override { StartRoutine(Fill()); }
  void OnDisabled() override;
  Routine Fill();
};

/// Rings like an alarm clock, for as long as it is enabled.
class EffectClock final : public Component {
  void OnEnabled() override { StartRoutine(Fill()); }
  void OnDisabled() override;
  Routine Fill();
};

/// Every few seconds a speech bubble bobs through a list of places and scales.
class AnimbubbleFree final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override;
  Routine AnimBubble();

  std::vector<Vec2> lstPointEffect;
  std::vector<Vec2> lstScaleEffect;
  MaybeBound<Image> imgcoin{this, "imgcoin"};  ///< Shows the current world's coin.
};

/// Pops after `timeDelay` seconds, and again after each rest of `timeDie`. A pop shows its node.
class PlayPoin final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnStarted() override;

  float timeDelay = 0;
  float timeDie = 0;
};

/// Three dots that appear one by one, as when someone is typing.
class PlayPoin2 final : public Component {
  void OnEnabled() override { StartRoutine(Cycle()); }
  Routine Cycle();

  BoundList<Node> poin{this, "poin"};
};

/// A button that breathes.
class UIEffectButton final : public Component {
 public:
  void OnDestroyEffect();

 private:
  void OnStarted() override;
  void OnDisabled() override { OnDestroyEffect(); }

  TweenHandle tween;
  Vec2 restScale{1};
};

}  // namespace game
