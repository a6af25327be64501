#pragma once

#include "game/ui/popup/Opening.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class IAPItem;
class TextStyle;
class ItemShopGem;

/// Suggests two gem packs for a shortfall: the first that covers it and the next larger one, with a
/// way on to the whole shop.
class ShopAI final : public PopupBase, public OpensWith<int> {
 public:
  static inline Ref<ShopAI> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::ShopAI; }
  /// `gems` is what the player lacks; a few callers give the whole price.
  void CheckShowPack(int gems);
  void Opened(int gems) override { CheckShowPack(gems); }
  /// The two packs offered for that shortfall.
  static std::pair<int, int> PacksFor(int gems);
  void Hide() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowMiniTopbar(int firstPack);
  void ClickMoreOffer();
  void Close();
  Routine HideFake();

  Bound<ItemShopGem> itemShopGem1{this, "itemShopGem1"}, itemShopGem2{this, "itemShopGem2"};
  Bound<IAPItem> iapItem1{this, "iapItem1"}, iapItem2{this, "iapItem2"};
  Bound<Node> objMoreOffer{this, "objMoreOffer"};
  Bound<Node> objBG{this, "objBG"};
  MaybeBound<TextStyle> txtNeed{this, "txtNeed"};
  Handler onMore{this, "ClickMoreOffer", &ShopAI::ClickMoreOffer};
  Handler onClose{this, "Close", &ShopAI::Close};
  Handler onSample{this, "ShowSample", [this] { CheckShowPack(150); }};
  int ValueGemConvert = 0;
  bool isDelayHide = false;
  bool isShowMoreOffer = false;
  bool holdsBar = false;  ///< It asked the balances to show, and owes them a hide.
};

/// The team screen's word that founding a team costs more gems than the player has, with a way to
/// the packs that would cover it. The team screen shows and hides it in place.
class WarningBuyGem final : public Component {
 public:
  void Close();
  void ClickOK();
  /// Suggests packs for what founding a team still lacks.
  static void ShowShop();

 private:
  void OnEnabled() override;

  MaybeBound<TextStyle> txtContent{this, "txtContent"};
  Handler onClose{this, "Close", &WarningBuyGem::Close};
  Handler onOK{this, "ClickOK", &WarningBuyGem::ClickOK};
};

}  // namespace game
