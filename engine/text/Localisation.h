#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What stands for each `{[key]}` of a translation.
struct TermParameters : std::map<std::string, std::string> {
  TermParameters(map values) : map(std::move(values)) {}
  TermParameters(std::initializer_list<value_type> values) : map(values) {}
  TermParameters() = default;
};

/// For attributes: "NAME=Ann, COUNT=3".
void Parse(std::string_view text, TermParameters& parameters);

/// One line of content/text/languages.xml.
struct Language {
  std::string name;        ///< Also the folder of its terms.
  std::string nativeName;  ///< What its speakers call it.
  std::string locale;
  std::string scriptFamily;  ///< The font of its script, where the looks' own will not do.
};

/// The terms of content/text/LANGUAGE/*.txt. What a language lacks is shown in English.
namespace Localisation {

inline constexpr std::string_view kFallbackLanguage = "English";

const std::vector<Language>& Languages();
bool HasLanguage(std::string_view name);
const Language& Current();
inline const std::string& CurrentLanguage() { return Current().name; }
/// Labels bound to a term follow at once. An unknown name changes nothing.
void SetLanguage(std::string_view name);

bool HasTerm(std::string_view term);
/// A term that does not exist is a problem and gives the empty text.
std::string Translate(std::string_view term, const TermParameters& parameters = {});
/// Whatever the current language, for reports. Empty if there is no such term.
std::string InEnglish(std::string_view term);

/// Changes whenever the language does, so that whatever holds a translation can tell it is stale.
int Revision();

}  // namespace Localisation
}  // namespace engine
