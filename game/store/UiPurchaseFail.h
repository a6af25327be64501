#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// Tells the player that the store turned the purchase down. A cancel of their own says nothing.
class UiPurchaseFail final : public PopupBase {
 public:
  /// The first one open.
  static inline Ref<UiPurchaseFail> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::UiPurchaseFail; }
  void Hide() override;

 private:
  void OnCreated() override;
};

}  // namespace game
