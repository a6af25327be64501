/*
 * Passes text and looks on to the label on its node, which it looks up anew on each call. The
 * writing methods do nothing without a label; only GetLabel insists on one. Each named look ends
 * in ChangeStyleTextCustomize, which turns the outline style into lengths and a colour.
 */
#include "game/ui/text/TextStyle.h"

#include "engine/text/Label.h"
#include "game/ui/text/I18nManager.h"

namespace game {

using engine::Label;

REGISTER_COMPONENT(TextStyle);

void TextStyle::Describe(engine::Attributes& attributes) { attributes.Add("style", initialStyle); }

// Used up, so that a copy keeps the colours that the label has by then.
void TextStyle::OnLoaded() {
  if (initialStyle) ChangeStyleText(*std::exchange(initialStyle, std::nullopt));
}

Label& TextStyle::GetLabel() const { return GetNode().Require<Label>(); }

void TextStyle::ChangeContent(std::string_view content) {
  if (Label* label = GetNode().Get<Label>()) label->SetText(content);
}

std::string TextStyle::GetCurrentContent() const {
  const Label* label = GetNode().Get<Label>();
  return label ? label->Text() : std::string{};
}

void TextStyle::SetTerm(std::string_view term, const engine::TermParameters& parameters) {
  if (Label* label = GetNode().Get<Label>()) I18nManager::SetLabelTerm(*label, term, parameters);
}

void TextStyle::SetPhrase(const engine::Phrase& phrase) {
  if (Label* label = GetNode().Get<Label>()) label->SetPhrase(phrase);
}

void TextStyle::ChangeStyleText(TYPE_TEXT look) {
  ChangeStyleTextCustomize(ColorOf(look), OutlineOf(look));
}

void TextStyle::ChangeStyleTextCustomize(engine::Color color, TYPE_OUTLINE_SHADOW outline) {
  Label* label = GetNode().Get<Label>();
  if (!label) return;
  // Header has a weight of 1.5, so its outline is 0.055 + 1.5 * 0.03 = 0.1 and its shadow lies at
  // y = -0.06.
  const TextEdge edge = EdgeOf(outline);
  label->color = color;
  // The whole edge is overwritten, so the style None, with its zero lengths, removes an earlier
  // outline and shadow.
  label->outline = edge.outline;
  label->shadow = edge.shadow;
  label->outlineColor = label->shadowColor = edge.color;
}

}  // namespace game
