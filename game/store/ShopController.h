#pragma once

#include "engine/time/DateTime.h"
#include "game/core/RunValue.h"
#include "game/ui/popup/Opening.h"
#include "game/ui/popup/PopupBase.h"
#include "game/ui/popup/UIController.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TextStyle;

/// The shop: combo packs, gem packs and boosts on three tabs. Closing it hands the player back to
/// whatever sent them there.
class ShopController final : public PopupBase, public OpensWith<int, bool> {
 public:
  /// Absent unless it is showing.
  static inline Ref<ShopController> Instance;
  static constexpr int TAB_IAP_BUNDLES = UIController::kShopBundles;
  static constexpr int TAB_IAP_GEM = UIController::kShopGems;
  static constexpr int TAB_IAP_BOOST = UIController::kShopBoosts;
  /// Reported with each purchase. Nothing sets it: the shop holds no sale of its own.
  static inline bool isOffer = false;
  /// Set by a popup that sent the player here and wants them back when the shop closes.
  static inline auto& backToFirstPurchase = RunValue<Action>();

  NamePopups GetNamePopup() const override { return NamePopups::ShopController; }
  int GetPriority() const override { return Priority; }

  /// Any other value leaves the pages as they are.
  void OnShowShop(int tab);
  /// Despite its name, `offEF` lets the gem tab play its entrance.
  void Opened(int tab, bool offEF) override;
  void OnClickBtnBundles();
  void OnClickBtnGem();
  void OnClickBtnBoost();
  /// Shows the badge of gifts waiting on the boost tab.
  void CheckShowNotice();
  void Close();

  Bound<Node> tabGem{this, "tabGem"};

  // What tutorials point at.
  Bound<Node> btnGem{this, "btnGem"}, btnBoost{this, "btnBoost"};
  MaybeBound<Node> DailyGift{this, "DailyGift"}, WeeklyGift{this, "WeeklyGift"};
  MaybeBound<Node> btnDailyGift{this, "btnDailyGift"};
  BoundList<Node> itemShopBoost{this, "itemShopBoost"};  ///< In the order shown.

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void ShowTab(int tab);
  void ShowbtnClose(float delay);
  Routine PopCloseButton(float delay);
  void HideShop();
  void HandBack();
  static bool IsAnotherPopupOfTheMapOpen();

  Bound<Node> tabBundles{this, "tabBundles"}, tabBoost{this, "tabBoost"};
  Bound<Node> btnBundles{this, "btnBundles"};
  Bound<TextStyle> txtTabBundles{this, "txtTabBundles"}, txtTabGem{this, "txtTabGem"};
  Bound<TextStyle> txtTabBoost{this, "txtTabBoost"};
  Bound<Node> contentbundle{this, "contentbundle"};
  Bound<Node> btnClose{this, "btnClose"};
  Bound<Node> Notice{this, "Notice"};
  Handler onBundles{this, "OnClickBtnBundles", &ShopController::OnClickBtnBundles};
  Handler onGem{this, "OnClickBtnGem", &ShopController::OnClickBtnGem};
  Handler onBoost{this, "OnClickBtnBoost", &ShopController::OnClickBtnBoost};
  Handler onClose{this, "Close", &ShopController::Close};

  int tabIAPHandle = TAB_IAP_GEM;
  bool isShowShopDone = false;
  bool closeButtonComing = false;
  bool isUpgrade = false;  ///< Nothing sets it: closing would reopen the upgrade screen.
  DateTime timeCount;
};

}  // namespace game
