#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that stays on or off, and shows its `whenOn` or its `whenOff` node to say which.
class Toggle : public Button {
 public:
  bool IsOn() const { return on; }
  /// Tells the listeners, if that is a change.
  void SetOn(bool value) { Set(value, true); }
  /// For showing a stored state.
  void SetOnQuietly(bool value) { Set(value, false); }

  void OnClick(const PointerEvent& event) override;
  void Describe(Attributes& attributes) override;

  Signal<bool> changed;

 protected:
  void OnLoaded() override { Show(); }

 private:
  void Set(bool value, bool tell);
  void Show();

  bool on = false;
  MaybeBound<Node> whenOn{this, "whenOn"};
  MaybeBound<Node> whenOff{this, "whenOff"};
  Command change{this, "change"};
};

/// At most one of the toggles below it is on.
class ToggleGroup final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("allowNone", allowNone); }

  /// Whether a tap on the toggle that is on turns it off.
  bool allowNone = false;
};

}  // namespace engine
