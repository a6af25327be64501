/*
 * Instantiates the popup inside `Guard` and activates the copy if it exists and is not already
 * doomed.
 */
#include "game/ui/popup/Opening.h"

#include "game/ui/popup/UIController.h"

namespace game {

Ref<Node> Opening::operator()() const {
  Ref<Node> popup;
  Guard("Opening a popup", [&] { popup = Instantiate(path, UIController::PopupParent()); });
  if (popup && !popup->IsDoomed()) popup->SetActive(true);
  return popup;
}

}  // namespace game
