/*
 * Declares a row that holds a copy of its offer and the amount chosen for it. Show must run first,
 * since the amounts, prices and limits all come from that copy.
 */
#pragma once

#include "game/core/Engine.h"
#include "game/data/tables/StoreRows.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// One offer of the exchange shop, with its amount chooser.
class ItemExchanceCoin final : public Component {
 public:
  /// The coins of the world before the current one.
  static int OldCoins();

  void Show(const ItemExchanceCoinData& record);

 private:
  void Update() override;
  // Changes the amount by the given number; a refused step leaves it untouched.
  void Step(int by);
  // Takes 1 or -1 to start repeating and 0 to stop.
  void Hold(int direction);
  void ClickBuy();
  void WatchAds();
  void UpdateUI();
  bool NeedsVideo() const;
  // Worked out from the stored count each time, so it is current right after a purchase.
  int UnitsLeft() const;

  Bound<TextStyle> txtHeader{this, "txtHeader"};
  Bound<TextStyle> txtHave{this, "txtHave"};
  Bound<TextStyle> txtLimit{this, "txtLimit"};
  Bound<TextStyle> txtAmount{this, "txtAmount"};
  Bound<TextStyle> txtPrice{this, "txtPrice"};
  Bound<Image> imgIcon{this, "imgIcon"};
  Bound<Node> imgWatchVideo{this, "imgWatchVideo"};
  Bound<Image> btnTru{this, "btnTru"};    ///< Minus.
  Bound<Image> btnCong{this, "btnCong"};  ///< Plus.
  Bound<Image> btnBuy{this, "btnBuy"};
  Handler onStep{this, "Step", &ItemExchanceCoin::Step};
  Handler onHold{this, "Hold", &ItemExchanceCoin::Hold};
  Handler onBuy{this, "ClickBuy", &ItemExchanceCoin::ClickBuy};
  Handler onSample{this, "ShowSample", [this] { Show({1, REWARD_TYPE::Cupcake, 1, 5, 500}); }};

  ItemExchanceCoinData offer;
  // Never below 1, and back to 1 after a purchase.
  int ValueAmount = 1;
  int heldDirection = 0;
  float heldSeconds = 0;
};

}  // namespace game
