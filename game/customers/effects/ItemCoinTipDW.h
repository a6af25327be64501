#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

class TextStyle;

/// The marker of a dish's price or of a tip. The level makes it, flies it and removes it.
class ItemCoinTipDW final : public Component {
 public:
  static constexpr char kTemplate[] = "Customer/CoinTip";

  /// Drops coins on the counter (just one with `isMin`), then floats the amount away.
  void RunAnimCoinTips(bool isMin);

  Bound<TextStyle> txtNumCoinTips{this, "txtNumCoinTips"};
  Bound<TextStyle> txtTips{this, "txtTips"};
  Bound<Image> imgCoin{this, "imgCoin"};
  Bound<Skeleton> animcoinTips{this, "animcoinTips"};
  Bound<Node> bupbble{this, "bupbble"};  ///< Holds both texts.

 private:
  void OnCreated() override;
  Routine DropCoins(bool isMin);
  Routine AnimBupble();
};

/// The marker of a served dish, in a level that counts them.
class ItemPlusDishDW final : public Component {
 public:
  static constexpr char kTemplate[] = "Customer/PlusDish";

  Bound<TextStyle> txtNumDish{this, "txtNumDish"};
  Bound<Image> imgDish{this, "imgDish"};
};

}  // namespace game
