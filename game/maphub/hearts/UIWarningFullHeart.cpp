/*
 * Shows the full-hearts warning: activates it first, then opens it as a popup.
 */
#include "game/maphub/hearts/UIWarningFullHeart.h"

namespace game {

REGISTER_COMPONENT(UIWarningFullHeart);

void UIWarningFullHeart::Show() {
  SetActive(true);
  ShowPopup();
}

}  // namespace game
