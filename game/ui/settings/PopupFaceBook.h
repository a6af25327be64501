#pragma once

#include "game/ui/popup/UIPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Offers gems and infinite hearts for logging in. The map does the login and pays the reward.
class PopupFaceBook final : public UIPopup {
 private:
  void OnEnabled() override;
  Routine Clam();
  void ShowRewards(bool shown);

  Bound<Label> txtGem{this, "txtGem"};
  Bound<Label> txtHeath{this, "txtHeath"};
  Bound<Node> iconGem{this, "iconGem"};
  Bound<Node> iconHeath{this, "iconHeath"};
  Handler onClaim{this, "Clam", &PopupFaceBook::Clam};
  Handler onClose{this, "Close", &PopupFaceBook::HidePopup};
};

}  // namespace game
