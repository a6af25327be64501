#pragma once

#include "game/core/Engine.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A car that crosses the street again and again, each time in a direction drawn anew.
class CarDonut final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override { StartRoutine(Drive()); }
  void Update() override;
  Routine Drive();

  BoundList<Node> wheels{this, "wheel"};
  float timeRotion = 9;  ///< Seconds for a crossing.
  Vec2 PosLeft{-1000, 295}, PosRight{1000, 295};
  int speedWheel = 35;
};

/// A car that drives off into the distance, and comes by again as another model.
class Careffect final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override { StartRoutine(MoveCar()); }
  void OnDisabled() override { GetNode().Destroy(); }
  Routine MoveCar();

  Bound<Skeleton> _Objskeleton{this, "_Objskeleton"};
  Vec2 startPonit{0}, endPoint{0};
  float _scaleBegin = 1, _scaleEnd = 0.6f;
};

}  // namespace game
