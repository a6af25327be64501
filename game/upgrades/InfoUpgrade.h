#pragma once

#include "game/core/Engine.h"
#include "game/rewards/ConvertCoinToGem.h"
#include "game/upgrades/UpgradeOffer.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class UpgradeStat;

/// The details of one item, over the upgrade screen, and the button that buys its next level.
class InfoUpgrade final : public Component, public CoinShortfall {
 public:
  /// Absent unless it is showing.
  static inline Ref<InfoUpgrade> Instance;

  void Show(const UpgradeOffer& shown);
  /// Buys at the listed price. A locked or full item is refused.
  void OnClickUpgradeButton();
  /// Buys for these amounts and closes, or offers the missing coins for gems.
  void UpgradeRes(int coinUp, int gemup);
  /// A popup that dims the screen itself switches this panel's dim off while it is open.
  void SetUIBlur(bool open) override;
  /// The level's gem price, which the coins for gems come on top of.
  int GemsBesides() const override { return offer.next.Price2; }
  void PayConverted(int coins, int gems) override { UpgradeRes(coins, gems); }

  const UpgradeOffer& Offer() const { return offer; }

  Bound<Button> btnUpgrade{this, "btnUpgrade"};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowLockItem();
  void ShowUnlockItem();
  void ShowLooks();
  void ShowStats();
  void OnCheckConvertGem();

  Bound<Image> imgBlack{this, "imgBlack"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> ObjLock{this, "ObjLock"};
  Bound<Label> txtLock{this, "txtLock"};
  Bound<Node> ObjUnlock{this, "ObjUnlock"};
  Bound<Node> ObjDish1{this, "ObjDish1"};  ///< The present look and the arrow to the next.
  Bound<Image> ImgItem1{this, "ImgItem1"};
  Bound<Image> imgItem{this, "imgItem"};
  BoundList<UpgradeStat> stats{this, "stat"};
  Bound<Node> ContentKittchen{this, "ContentKittchen"};
  Bound<Node> ContentFood{this, "ContentFood"};
  Bound<Node> ObjFull{this, "ObjFull"};
  Bound<Node> ObjCoins{this, "ObjCoins"};
  Bound<Label> txtCoins{this, "txtCoins"};
  Handler onUpgrade{this, "OnClickUpgradeButton", &InfoUpgrade::OnClickUpgradeButton};

  UpgradeOffer offer;
};

}  // namespace game
