#pragma once

#include "game/core/Engine.h"

namespace game {

/// A star that pops as it is shown.
class ZoomStar final : public Component {
  void OnStarted() override;
};

/// Switches on a row of stars, one by one.
class ControlStar final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("numberStar", numberStar); }

  int numberStar = 0;

 private:
  void OnStarted() override { StartRoutine(ActiveStar()); }
  Routine ActiveStar();

  BoundList<Node> starIcon{this, "starIcon"};
};

/// The win's fanfare: its node swings into place, and brings a star on after it.
class EffectGameWin final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnStarted() override;

  MaybeBound<Node> starFly{this, "starFly"};
  MaybeBound<Node> spineChar{this, "spineChar"};
  int x = 0, yStart = 0, yEnd = 0;
};

}  // namespace game
