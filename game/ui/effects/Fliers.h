#pragma once

#include <string>

#include "game/core/Engine.h"

// Things that set off by themselves and know their own way.

namespace game {

class TextStyle;

/// How a counter's icon greets whatever lands on it: it swells, and settles a moment later.
void PulseTarget(Ref<Node> target);

/// Follows a scene path, makes its target pulse and is gone.
class DestroyObject final : public Component {
 public:
  void Initialize(Node& parent, Vec2 localPosition, Vec2 localScale);
  void Describe(Attributes& attributes) override { attributes.Add("path", path); }

  std::string path;
  MaybeBound<Node> target{this, "target"};

 private:
  void OnStarted() override;
};

/// A heap of coins that is swept along the scene path "movecoins".
class CoinEffects final : public Component {
 public:
  void DestroyConis();

 private:
  Handler onSweep{this, "DestroyConis", &CoinEffects::DestroyConis};
};

/// An amount of gems that floats up and hides.
class RewardGemAchi final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("numReward", numReward); }

  int numReward = 0;

 private:
  void OnStarted() override;

  Bound<TextStyle> txtReward{this, "txtReward"};
  Handler onHide{this, "DestroyObj", [this] { SetActive(false); }};
};

/// Crosses the level once: number 1 along "Fly1" at once, any other along "Fly2" later.
class ButterflyEffect final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("ID", ID); }

 private:
  void OnStarted() override { StartRoutine(Fly()); }
  Routine Fly();

  int ID = 1;
};

/// A boost's icon that flies to the level's top bar and lights its badge: `ID` 1 for double coins,
/// 2 for no burning.
class BoostpriceEffect final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("ID", ID); }

  int ID = 0;

 private:
  void OnStarted() override;
};

/// Wanders for ever among eight points around where it stood.
class AnimFly final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("timeFly", timeFly); }

 private:
  void Anim();

  float timeFly = 15;  ///< Seconds from one point to the next.
  Vec2 home{0};
  TweenHandle leg;
};

}  // namespace game
