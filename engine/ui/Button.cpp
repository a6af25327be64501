/*
 * Squashes the face on a press, springs it back on release and announces a click. `squash` keeps
 * the running spring, so that a press or disabling can stop it before setting the scale itself.
 */
#include "engine/ui/Button.h"

#include "engine/base/PerRun.h"

namespace engine {

REGISTER_COMPONENT(Button);

Signal<>& Button::AnyClicked() {
  struct Listeners : Signal<> {};
  return PerRun<Listeners>();
}

void Button::Describe(Attributes& attributes) { attributes.Add("interactable", interactable); }

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable || !face) return;
  constexpr Vec2 kSquashed{0.94f, 0.88f};
  squash.Kill();
  face->scale = kSquashed;  // At once: a tap is answered in the same frame.
}

void Button::OnPointerUp(const PointerEvent&) {
  // Does not ask for `interactable`, so a button switched off while held still regains its shape.
  squash = Tween(face).Scale(1, 0.25f).Ease(Ease::OutBack).IgnoreTimeScale();
}

void Button::OnClick(const PointerEvent&) {
  if (!interactable) return;
  AnyClicked()();
  click();
  clicked();
}

void Button::OnDisabled() {
  squash.Kill();
  if (face) face->SetScale(1);
}

}  // namespace engine
