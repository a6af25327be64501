#pragma once

#include "game/core/Engine.h"
#include "game/core/EventDispatcher.h"

namespace game {

class GameController;
class ItemCoinTipDW;

/// Shows each gain where it was earned and flies it to the top bar, whose number goes up as it
/// lands. The level has counted it already; only the total of tips is kept here.
class GoalFlights final : public Component {
 private:
  void OnCreated() override;

  void InitCoinTips(const TipPaid& tip);
  void InitCoinPriceFood(const DishPaid& dish);
  void InitDishDW(Vec2 position);
  void InitLikeFly(const Ref<Node>& icon);

  /// A hidden copy of the template on the canvas.
  Node& Place(std::string_view marker, Vec2 position) const;
  Routine ShowTip(Ref<ItemCoinTipDW> marker, int coins);
  Routine PopAndFly(Ref<Node> marker, Ref<Node> picture, Ref<Node> number, int gain);
  Routine AnimationLikeFly(Ref<Node> like);
  Routine EffectCV(Ref<Node> marker, Ref<Node> picture, int gain);

  Bound<GameController> controller{this, "GameController"};
};

}  // namespace game
