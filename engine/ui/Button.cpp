#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Attributes& attributes) { attributes.Add("interactable", interactable); }

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable || !face) return;
  constexpr Vec2 kSquashed{0.94f, 0.88f};
  squash.Kill();
  face->scale = kSquashed;  // At once: a tap is answered in the same frame.
}

void Button::OnPointerUp(const PointerEvent&) {
  squash = Tween(face).Scale(1, 0.25f).Ease(Ease::OutBack).IgnoreTimeScale();
}

void Button::OnClick(const PointerEvent&) {
  if (!interactable) return;
  click();
  clicked();
}

void Button::OnDisabled() {
  squash.Kill();
  if (face) face->SetScale(1);
}

}  // namespace engine
