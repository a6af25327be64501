#pragma once

#include "game/ui/popup/UIPopup.h"

namespace game {

/// Tells a player whose hearts are full that a gifted one cannot be taken yet.
class UIWarningFullHeart final : public UIPopup {
 public:
  void Show() override;
  void Close() { HidePopup(); }

 private:
  Handler onShow{this, "Show", &UIWarningFullHeart::Show};
  Handler onClose{this, "Close", &UIWarningFullHeart::Close};
};

}  // namespace game
