#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// The shop.
class ShopController final : public PopupBase {
 public:
  static constexpr int TAB_IAP_BUNDLES = 0, TAB_IAP_GEM = 1, TAB_IAP_BOOST = 2;

  void OnShowShop(int tab);

  Bound<Node> tabGem{this, "tabGem"};
};

}  // namespace game
