/*
 * Flips a toggle on a click or from code, swaps its two nodes to match, and has a group's other
 * toggles go off first.
 */
#include "engine/ui/Toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Attributes& attributes) {
  Button::Describe(attributes);
  attributes.Add("on", on);
}

void Toggle::OnClick(const PointerEvent& event) {
  const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>();
  const bool mustStayOn = on && group && !group->allowNone;
  if (interactable && !mustStayOn) SetOn(!on);
  Button::OnClick(event);
}

void Toggle::Set(bool value, bool tell) {
  if (on == value) return;
  // The others go off while this one still reads off, so its own turn in the loop returns at once.
  // Toggles under a nested group are left alone.
  if (const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>(); group && value) {
    for (const Ref<Toggle>& other : group->GetNode().AllInChildren<Toggle>()) {
      if (other->GetNode().GetInParents<ToggleGroup>() == group) other->Set(false, tell);
    }
  }
  on = value;
  Show();
  if (!tell) return;
  changed(on);
  change();
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

}  // namespace engine
