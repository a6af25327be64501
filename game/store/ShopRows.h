#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// Until the store has told its prices, a price label offers to buy; then it shows the price.
void ShowPrice(TextStyle& label, const std::string& productId);
/// "2h" from 120 minutes of infinite hearts, "45m" below an hour.
std::string HeartTime(int minutes);
/// Copies `icon` for each boost of `boosts` that a pack can give, `quantity` of each: the first
/// three into `first`, the rest into `second` if there is one. Gives how many it copied.
int FillBoosts(Node& icon, Node& first, Node* second, const std::vector<int>& boosts, int quantity);

/// One gem pack of the shop: its picture, its gems, what it saves, and its price.
class ItemShopGem final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("idPack", idPack); }

  int idPack = 1;  ///< 1 to 8.

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void SetLabelPack();
  void SetData();
  void SetPricePack();

  Bound<Image> imgPack{this, "imgPack"};
  Bound<Node> objLabel1{this, "objLabel1"};  ///< Its tag.
  Bound<Node> objLabel2{this, "objLabel2"};  ///< Its infinite hearts.
  Bound<TextStyle> txtGem{this, "txtGem"};
  MaybeBound<TextStyle> txtOriginGem{this, "txtOriginGem"};
  Bound<TextStyle> txtLabel{this, "txtLabel"};
  Bound<TextStyle> txtInfinityHeart{this, "txtInfinityHeart"};
  Bound<TextStyle> txtMore{this, "txtMore"};
  Bound<TextStyle> txtPrice{this, "txtPrice"};
};

/// One combo pack of the shop: coins, gems, boosts, infinite hearts and its price.
class ItemShopBundle final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("idPack", idPack); }
  /// Whether the pack holds that boost.
  bool CheckBoost(int idBoost) const;

  int idPack = 1;  ///< 1 to 6.

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void SetNamePack();
  void SetLabelPack();
  void SetData();
  void SetPricePack();

  Bound<Node> objCoin{this, "objCoin"}, objGem{this, "objGem"};
  Bound<Node> objLabel1{this, "objLabel1"}, objLabel2{this, "objLabel2"};
  Bound<Node> objGroup1{this, "objGroup1"}, objGroup2{this, "objGroup2"};
  Bound<Node> objBoost{this, "objBoost"};  ///< Copied for each boost, which it pictures.
  Bound<TextStyle> txtPackName{this, "txtPackName"};
  Bound<TextStyle> txtCoin{this, "txtCoin"}, txtGem{this, "txtGem"};
  Bound<TextStyle> txtLabel{this, "txtLabel"}, txtInfinityHeart{this, "txtInfinityHeart"};
  Bound<TextStyle> txtPrice{this, "txtPrice"};
  MaybeBound<Image> imgCoin1{this, "imgCoin1"};
};

/// Makes a group of rows pop in when it shows.
class ScaleBoxGroupIAP final : public Component {
 public:
  void Show();

 private:
  void OnEnabled() override { Show(); }
  Routine PopIn();
};

}  // namespace game
