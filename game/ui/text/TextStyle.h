#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/text/Localisation.h"
#include "game/ui/text/TextLooks.h"

namespace engine {
class Label;
class Phrase;
}  // namespace engine

namespace game {

/// Writes the label on its node and gives it one of the named looks. Without a `style` the label
/// keeps the colours that its template gave it. Without a label nothing happens.
class TextStyle final : public engine::Component {
 public:
  // The first three places of a ranking, and the menus of the social screens.
  static constexpr engine::Color colorRank1 = engine::Color::Hex(0xF84300);
  static constexpr engine::Color colorRank2 = engine::Color::Hex(0x1C314E);
  static constexpr engine::Color colorRank3 = engine::Color::Hex(0xAA3B17);
  static constexpr engine::Color colorMenuSocial = engine::Color::Hex(0xFFEDD3);

  void ChangeContent(std::string_view content);
  void ChangeContent(int number) { ChangeContent(std::to_string(number)); }
  std::string GetCurrentContent() const;
  /// Shows a term and follows the language; a text that is no term is shown as it is.
  void SetTerm(std::string_view term, const engine::TermParameters& parameters = {});
  /// Shows terms put together, and follows the language.
  void SetPhrase(const engine::Phrase& phrase);

  void ChangeStyleText(TYPE_TEXT look);
  void ChangeStyleTextCustomize(engine::Color color, TYPE_OUTLINE_SHADOW outline);

  /// Throws when the node has none.
  engine::Label& GetLabel() const;

  void Describe(engine::Attributes& attributes) override;

 private:
  void OnLoaded() override;

  std::optional<TYPE_TEXT> initialStyle;
};

}  // namespace game
