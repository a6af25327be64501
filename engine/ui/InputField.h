#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Bound.h"

namespace engine {

class Label;

/// One line of text that the player types. Its `entry` label has no size, and slides within its
/// parent to keep the `caret` in sight; the `placeholder` shows while there is no text.
class InputField final : public PointerTarget {
 public:
  const std::string& Text() const { return text; }
  /// Leaves out what could not be typed. Tells the listeners, if that is a change.
  void SetText(std::string_view text);

  /// Takes the keyboard from any other field.
  void Focus();
  void Blur();

  bool IsTappable() const override { return interactable; }
  void OnClick(const PointerEvent& event) override;
  void Describe(Attributes& attributes) override;

  bool interactable = true;
  bool digitsOnly = false;
  int characterLimit = 0;  ///< 0 is none.

  Signal<std::string> changed;
  Signal<std::string> submitted;  ///< By the Enter key, before `editEnded`.
  Signal<std::string> editEnded;

 private:
  void OnLoaded() override;
  void OnDisabled() override { Blur(); }
  void OnKey(Key key);
  void Replace(int begin, int end, std::string_view typed);
  void MoveCaret(int character);
  void Show();
  Routine Blink();

  Bound<Label> entry{this, "entry"};
  MaybeBound<Node> placeholder{this, "placeholder"};
  MaybeBound<Node> caret{this, "caret"};
  Command change{this, "change"};
  Command submit{this, "submit"};
  std::string text;
  int caretAt = 0;
  bool focused = false;
  RoutineHandle blinking;
};

}  // namespace engine
