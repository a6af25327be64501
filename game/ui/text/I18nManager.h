#pragma once

#include <string>
#include <string_view>

#include "engine/text/Localisation.h"

namespace engine {
class Label;
}

/// How the game's screens reach the translations. It has no state, so it needs no instance.
namespace game::I18nManager {

using engine::TermParameters;

inline const std::string& GetCurrentLanguage() { return engine::Localisation::CurrentLanguage(); }
/// Stores nothing and raises no event.
inline void ChangeLanguage(std::string_view name) { engine::Localisation::SetLanguage(name); }
inline bool CheckTermExist(std::string_view term) { return engine::Localisation::HasTerm(term); }

/// The translation with each `{[key]}` filled in; empty when there is no such term.
inline std::string GetTextI18n(std::string_view term, const TermParameters& parameters = {}) {
  return engine::Localisation::Translate(term, parameters);
}

/// Binds the label to the term. Anything else, such as a message from the server, is shown as it
/// is.
void SetLabelTerm(engine::Label& label, std::string_view term,
                  const TermParameters& parameters = {});

}  // namespace game::I18nManager
