#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// Small ways to come and go.

/// Fades its image in from half.
class FadeImage final : public Component {
  void OnStarted() override;
};

/// Deactivates its node `Time` seconds after each time that it is enabled.
class DisableObject final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("Time", seconds); }

 private:
  void OnEnabled() override;

  float seconds = 1;
};

/// A number that floats up and is gone.
class BonusController final : public Component {
 public:
  Bound<Label> textCoin{this, "textCoin"};

 private:
  void OnStarted() override;
};

}  // namespace game
