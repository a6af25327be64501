/*
 * Shows, closes and destroys popups, and finds whether one of a given kind is present. Hide runs
 * Conceal, which plays the exits and deactivates the node, then DestroyPopup, which refuses a node
 * that is still active; the order therefore matters.
 */
#include "game/ui/popup/PopupBase.h"

#include "engine/scene/Scenes.h"
#include "game/core/EventDispatcher.h"

namespace game {

REGISTER_COMPONENT(PopupBase);

bool PopupBase::IsOpen(NamePopups kind) {
  return std::ranges::any_of(Scenes::FindAll<PopupBase>(),
                             [&](const auto& popup) { return popup->GetNamePopup() == kind; });
}

void PopupBase::Show() { SetActive(true); }

void PopupBase::Hide() {
  if (!GetNode().IsActive()) return;
  Conceal();
  DestroyPopup();
}

void PopupBase::Conceal() {
  if (!GetNode().IsActive()) return;
  // The exits are gathered before one plays, so an exit that alters the tree cannot upset the
  // walk.
  std::vector<PopupExit*> exits;
  GetNode().Visit(
      [&](Node& node) {
        if (auto* exit = node.Get<PopupExit>()) exits.push_back(exit);
      },
      false);
  for (PopupExit* exit : exits) exit->PlayExit(GetNode());
  SetActive(false);
}

void PopupBase::DestroyPopup() {
  if (GetNode().IsActive() || GetNode().IsDoomed()) return;
  GetNode().Destroy();
  EventDispatcher::Dispatch(EventName::DestroyPopup);
}

void PopupBase::Describe(Attributes& attributes) {
  attributes.Add("Namepopup", Namepopup).Add("Priority", Priority);
}

}  // namespace game
