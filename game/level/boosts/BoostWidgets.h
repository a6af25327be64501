#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// Shows how many boosts the player owns in all.
class ButtonBoot final : public Component {
 public:
  static inline Ref<ButtonBoot> Instance;

  /// With `playEffect` it counts there.
  void UpdateBoot(bool playEffect);

 private:
  void OnEnabled() override;

  Bound<Label> txtBoot{this, "txtBoot"};
  int shown = 0;
};

/// Swells and shrinks for as long as it lives.
class AnimBoostGP final : public Component {
  void OnStarted() override;
};

enum class TYPE_BOOST { NO_BURNT, X2_COINS, TIME_COOK, SPEED, DHC, COOK_FAST, NMT, NMC, ND2 };

/// Pictures a gift of two of a boost.
class itemBoost final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("typeBoost", typeBoost); }

 private:
  void OnStarted() override;

  Bound<Image> boost{this, "boost"};
  Bound<Label> numberBoost{this, "numberBoost"};
  TYPE_BOOST typeBoost = TYPE_BOOST::NO_BURNT;
};

/// Destroys its node after `time` seconds.
class TimerLife final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("time", time); }

 private:
  void OnStarted() override { GetNode().Destroy(time); }

  float time = 1;
};

}  // namespace game
