#pragma once

#include <span>

#include "game/core/Engine.h"

namespace game {

class ConfigFoodBase;
class HeartTimeLest;

/// A customer's order bubble: up to three dishes beside the patience gauge.
class StatusObject final : public Component {
 public:
  static constexpr int kSlots = 3;

  /// Hides it and fills the gauge.
  void ResetBubble();
  /// Pops up with these dishes, from the top down.
  void ShowBubble(std::span<const int> order);
  /// Swaps the slot's dish for a tick. With `isPriceFood` it also tells the level where the
  /// price or the dish marker is to appear.
  void ActiveDoneOrder(int slot, int NumPriceFood, bool isPriceFood);

  Bound<HeartTimeLest> TimeLest{this, "TimeLest"};
  /// By slot: where a served dish lands.
  BoundList<Node> LstImgProduct{this, "slot"};

 private:
  void AnnounceServed(Vec2 slot, int price);
  Routine HideDish(Ref<Node> dish);

  Bound<Node> BubbleOrder{this, "BubbleOrder"};
  BoundList<ConfigFoodBase> dishes{this, "dish"};
  BoundList<Node> imgCheck{this, "imgCheck"};
};

}  // namespace game
