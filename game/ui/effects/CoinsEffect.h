#pragma once

#include <string>

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"

namespace game {

/// A coin lying in the level. A tap turns it into a star that flies to the top bar, and pays.
class CoinsEffect final : public PointerTarget {
 public:
  void DestroyCoins();

  void OnPointerDown(const PointerEvent&) override { DestroyCoins(); }
  void Describe(Attributes& attributes) override;

 private:
  int bonus = 0;
  std::string StarEffect = "Effects/CoinStar";  ///< A template whose first child is the star.
  MaybeBound<Node> Topbar{this, "Topbar"};      ///< The goal's icon, if left out.
  Handler onCollect{this, "DestroyCoins", &CoinsEffect::DestroyCoins};
};

}  // namespace game
