#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// The notice of every feature that needs the network.
class UINoInternetEvent final : public PopupBase {
 public:
  static inline Ref<UINoInternetEvent> instance;

  NamePopups GetNamePopup() const override { return NamePopups::UINoInternetEvent; }
  void Hide() override;

 private:
  void OnEnabled() override { instance = this; }
};

}  // namespace game
