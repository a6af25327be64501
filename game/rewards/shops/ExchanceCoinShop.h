#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// For an hour after the first entry into a world, trades the coins of the world before it. Only
/// the map's button enforces that hour.
class ExchanceCoinShop final : public PopupBase {
 public:
  ExchanceCoinShop() { Priority = 5; }

  void Hide() override;
  NamePopups GetNamePopup() const override { return NamePopups::ExchanceCoinShop; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void InitItem();
  void CountCurrentCoin(int cost);
  void CountTimeExChange();

  Bound<TextStyle> txtTime{this, "txtTime"};
  Bound<TextStyle> txtCurrentCoin{this, "txtCurrentCoin"};
  Bound<Node> Content{this, "Content"};
};

}  // namespace game
