/*
 * Puts the hand away through the navigation bar, then switches itself off. Without a shown hand, a
 * press changes nothing.
 */
#include "game/map/DisableHand.h"

#include "game/map/UINaviagteButtonHandle.h"

namespace game {

REGISTER_COMPONENT(DisableHand);

void DisableHand::OnPointerDown(const PointerEvent&) {
  const auto navigation = UINaviagteButtonHandle::Instance;
  if (!navigation || !navigation->ShowHand) return;
  navigation->DisableHand();
  SetActive(false);
}

}  // namespace game
