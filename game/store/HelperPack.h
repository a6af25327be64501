/*
 * Declares the popup that sells the helper's pack: two handlers tie its named actions to buyIAPs
 * and Close, while the private hooks set it up and take it down.
 */
#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// A few gems and a handful of one boost, from the chef's helper.
class HelperPack final : public PopupBase {
 public:
  static inline Ref<HelperPack> instance;

  NamePopups GetNamePopup() const override { return NamePopups::HelperPack; }
  int GetPriority() const override { return 1; }
  void RefreshData();
  void buyIAPs();
  void Close();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void ShowHelperPack();
  void BuyCompleteHelperPack();

  Bound<Image> imgBoost{this, "imgBoost"};
  Bound<TextStyle> txtPrice{this, "txtPrice"}, txtGem{this, "txtGem"}, txtBoost{this, "txtBoost"};
  Bound<Node> BG{this, "BG"};
  Handler onBuy{this, "buyIAPs", &HelperPack::buyIAPs};
  Handler onClose{this, "Close", &HelperPack::Close};
  // True from asking for the compact bar until Close hides it; disabling the popup alone does not
  // clear it.
  bool holdsBar = false;
};

}  // namespace game
