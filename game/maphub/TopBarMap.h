#pragma once

#include "game/core/Engine.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class HeartSlot;
class NaviSlide;

/// The map's bar of balances. While it exists, it is the one that credits refilled hearts.
class TopBarMap final : public Component {
 public:
  static inline Ref<TopBarMap> Instance;

  /// False while it has made way for a popup.
  bool Showing() const;

  void updateCoinGem();
  /// Counts from the numbers shown to the balances.
  void UpdateCoinsGemEffect();
  void updateHeart();
  /// Shows infinite hearts that have just been granted.
  void TimeImmortalHeart() { updateHeart(); }
  /// Answers a heart that has landed.
  void PlusHeart();
  /// These two leave out a key or a card that has yet to be shown arriving.
  void UpdateKey();
  void UpdateCard();
  /// For showing the balances as they were before a reward that is about to land.
  void SetCurrentCoinGemBoost(int numCoin, int numGem);
  /// Shows cards that are about to be spent as gone; `UpdateCard` shows the balance again.
  void ShowCard(int numCard);

  void BuyHeart();
  void BuyGems();
  void ShowShop();
  void BuyBosster();
  void BuyBossterOnLevel();
  void ShowFreeCoins();
  void ShowPopupVideo();

  // Where reward flights end, and what tutorials point at.
  Bound<Image> imgCoins{this, "imgCoins"};
  Bound<Image> imgGems{this, "imgGems"};
  Bound<Image> imgHeart{this, "imgHeart"};
  Bound<Image> imgKey{this, "imgKey"};
  Bound<Image> imgCard{this, "imgCard"};
  Bound<Label> txtsCoin{this, "txtsCoin"};
  Bound<Label> txtsGem{this, "txtsGem"};
  Bound<Label> txtsHeart{this, "txtHeart"};
  Bound<Label> txtsTimeHeart{this, "txtTimeHeart"};

 private:
  void OnCreated() override;
  void OnStarted() override;
  void Update() override;
  void ConnectRewards();
  /// Brings the free-coins button back once its wait is over.
  void CheckActiveObjWatchAds();

  Bound<NaviSlide> slide{this, "slide"};
  Bound<HeartSlot> hearts{this, "hearts"};
  Bound<Label> txtKey{this, "txtKey"};
  Bound<Label> txtCard{this, "txtCard"};
  Bound<Node> addHeart{this, "addHeart"};
  Bound<Node> addGems{this, "addGems"};
  Bound<Button> btnGems{this, "btnGems"};
  Bound<Node> freeCoins{this, "freeCoins"};
  Bound<Node> btnBarShop{this, "btnBarShop"};
  Bound<Node> btnBarBoost{this, "btnBarBoost"};
  Handler onBuyHeart{this, "BuyHeart", &TopBarMap::BuyHeart};
  Handler onBuyGems{this, "BuyGems", &TopBarMap::BuyGems};
  Handler onShowShop{this, "ShowShop", &TopBarMap::ShowShop};
  Handler onBuyBosster{this, "BuyBosster", &TopBarMap::BuyBosster};
  Handler onFreeCoins{this, "ShowFreeCoins", &TopBarMap::ShowFreeCoins};
};

}  // namespace game
