#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// The shop.
class ShopController final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<ShopController> Instance;
  static constexpr int TAB_IAP_BUNDLES = 0, TAB_IAP_GEM = 1, TAB_IAP_BOOST = 2;

  void OnShowShop(int tab);

  Bound<Node> tabGem{this, "tabGem"};

  // What tutorials point at.
  Bound<Node> btnGem{this, "btnGem"}, btnBoost{this, "btnBoost"};
  Bound<Node> DailyGift{this, "DailyGift"}, WeeklyGift{this, "WeeklyGift"};
  Bound<Node> btnDailyGift{this, "btnDailyGift"};
  BoundList<Node> itemShopBoost{this, "itemShopBoost"};  ///< The row of boost n is at n - 1.
};

}  // namespace game
