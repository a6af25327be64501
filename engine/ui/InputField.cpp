/*
 * Edits a line of text through input signals that are connected only while the field has focus.
 * Typing, deleting and SetText all go through Replace, which filters the characters, moves the
 * caret and then tells the listeners. MoveCaret and Show bring the labels in line with `text` and
 * `caretAt`, so both must be set first. Positions count characters and not bytes.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Unicode.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;
/// Keeps the whole caret in sight at either end.
constexpr float kMargin = 3;

// Still names the last field after that has lost the focus; Blur returns at once for such a field.
Ref<InputField> focusedField;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Attributes& attributes) {
  attributes.Add("text", text).Add("characterLimit", characterLimit);
  attributes.Add("digitsOnly", digitsOnly).Add("interactable", interactable);
}

void InputField::OnLoaded() {
  entry->literal = true;
  entry->align = Align::Left;
  Show();
}

void InputField::SetText(std::string_view newText) { Replace(0, Unicode::Length(text), newText); }

void InputField::Focus() {
  if (focused || !interactable || !IsLive()) return;
  // The former field reports its `editEnded` before this one takes the keyboard.
  if (focusedField) focusedField->Blur();
  focusedField = this;
  focused = true;
  Input::KeyPressed().Add(this, [this](Key key) { OnKey(key); });
  Input::TextTyped().Add(this,
                         [this](std::string_view typed) { Replace(caretAt, caretAt, typed); });
  Input::Pressed().Add(this, [this](Vec2, Node* node) {
    if (node != &GetNode()) Blur();
  });
  MoveCaret(Unicode::Length(text));
}

void InputField::Blur() {
  // The flag is cleared first, so a listener of `editEnded` that calls Blur again ends here.
  if (!std::exchange(focused, false)) return;
  Input::KeyPressed().Remove(this);
  Input::TextTyped().Remove(this);
  Input::Pressed().Remove(this);
  // Back to the start, so that an idle field shows the beginning of its text.
  if (entry) MoveCaret(0);
  editEnded(text);
}

void InputField::OnClick(const PointerEvent& event) {
  // Read before Focus, which moves the caret to the end and may slide the label under the pointer.
  const float x = entry->GetNode().WorldToLocal(event.world).x;
  Focus();
  if (!focused) return;
  int nearest = 0;
  // Passes each character whose middle is left of the click. With edges at 10 and 20, a click at
  // 16 passes it (30 < 32) and one at 14 does not.
  while (nearest < entry->CharacterCount() &&
         entry->CharacterStart(nearest) + entry->CharacterStart(nearest + 1) < 2 * x) {
    ++nearest;
  }
  MoveCaret(nearest);
}

void InputField::OnKey(Key key) {
  const int length = Unicode::Length(text);
  switch (key) {
    case Key::Backspace:
      // At the start both ends are 0 and nothing is erased.
      return Replace(std::max(caretAt - 1, 0), caretAt, {});
    case Key::Delete:
      return Replace(caretAt, caretAt + 1, {});
    case Key::Left:
      return MoveCaret(std::max(caretAt - 1, 0));
    case Key::Right:
      return MoveCaret(std::min(caretAt + 1, length));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(length);
    case Key::Enter:
      submitted(text);
      submit();
      return Blur();
    case Key::Escape:
      return Blur();
  }
}

// Erases from `begin` up to `end`, then inserts what is allowed of `typed`. `begin` moves on with
// each insertion and so ends as the caret's place; it must not lie beyond the text.
void InputField::Replace(int begin, int end, std::string_view typed) {
  std::u32string characters = Unicode::Decode(text).erase(begin, end - begin);
  for (const char32_t character : Unicode::Decode(typed)) {
    // Counted after the erasure: with a limit of 5, typing "56" into "1234" adds just the 5.
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
    const bool allowed = digitsOnly ? character >= '0' && character <= '9'
                                    : Unicode::CategoryOf(character) != Unicode::Category::Cc;
    if (allowed) characters.insert(begin++, 1, character);
  }
  const std::string before = std::exchange(text, Unicode::Encode(characters));
  MoveCaret(focused ? begin : 0);
  // Listeners come last, when text, caret and labels agree.
  if (text == before) return;
  changed(text);
  change();
}

void InputField::MoveCaret(int character) {
  caretAt = character;
  Show();
  // Starting afresh keeps the caret visible for a whole interval after each move.
  blinking.Stop();
  if (focused && caret) blinking = StartRoutine(Blink());
}

void InputField::Show() {
  entry->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
  if (caret) caret->SetActive(focused);

  Node& line = entry->GetNode();
  const Rect window = line.Parent()->LocalRect();
  const float caretX = entry->CharacterStart(caretAt);
  // Slides left only as far as the caret needs. In a window from 0 to 100, a caret at 40 leaves
  // the start at 3; one at 150 moves it to -53 and shows at 97.
  const float start = std::min(window.min.x + kMargin, window.max.x - kMargin - caretX);
  line.SetLocalPosition({start, line.LocalPosition().y});
  if (caret) caret->SetLocalPosition({start + caretX, line.LocalPosition().y});
}

Routine InputField::Blink() {
  while (true) {
    co_await RealSeconds(kBlinkSeconds);
    caret->SetActive(!caret->IsActiveSelf());
  }
}

}  // namespace engine
