/*
 * Lets the player pick one boost and ask the team for it; the items and the panel share the picked
 * id.
 */
#include "game/social/AskBoostController.h"

#include "game/core/GameConstan.h"
#include "game/social/GameSocketManager.h"
#include "game/ui/popup/NoInternet.h"

namespace game {

REGISTER_COMPONENT(ItemSelectBoost);
REGISTER_COMPONENT(AskBoostController);

void ItemSelectBoost::SelectBoost() {
  // Must come first: it zeroes the id and unchecks every item, this one included.
  AskBoostController::Instance->ClearSelection();
  AskBoostController::id_boost_select = idBoost;
  objCheck->SetActive(true);
}

void AskBoostController::OnEnabled() {
  Instance = this;
  ClearSelection();
}

void AskBoostController::ClearSelection() {
  id_boost_select = 0;
  for (const Ref<ItemSelectBoost>& item : lstItemBoost) item->DisSelect();
}

void AskBoostController::AskBoost() {
  if (!RequireInternet()) return;
  // With nothing picked, the panel closes without sending.
  if (id_boost_select != 0) GameSocketManager::SendRequestBoost(id_boost_select);
  SetActive(false);
}

}  // namespace game
