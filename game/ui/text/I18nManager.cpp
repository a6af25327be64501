#include "game/ui/text/I18nManager.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/text/Label.h"

namespace game::I18nManager {
namespace {

/// One word that starts with a letter was meant as a term; a sentence or a number was not.
bool LooksLikeTerm(std::string_view text) {
  const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/'; };
  return std::ranges::all_of(text, inName) && std::isalpha(text.front());
}

}  // namespace

void SetLabelTerm(engine::Label& label, std::string_view term, const TermParameters& parameters) {
  if (term.empty() || CheckTermExist(term)) return label.SetTerm(term, parameters);
  engine::Log::Info("Term not Existed : {}", term);
  if (LooksLikeTerm(term)) engine::Problem("Missing term {}", term);
  label.SetText(term);
}

}  // namespace game::I18nManager
