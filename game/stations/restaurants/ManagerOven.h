#pragma once

#include "game/core/Engine.h"

namespace engine {
class Skeleton;
}  // namespace engine

namespace game {

/// The thermometer of the donut shop's oven.
class ManagerOven final : public Component {
 public:
  /// Up while any compartment bakes, and down otherwise.
  void ShowHeat();

 private:
  Bound<Skeleton> _animNhietdo{this, "_animNhietdo"};
  bool isOpenPan = false;
};

}  // namespace game
