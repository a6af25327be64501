/*
 * Finds a term's translation in the current language, or failing that in the fallback language,
 * and fills in its parameters. The list of languages is read once and then stays as it is, while
 * the current language, its revision and the term tables sit in the State that PerRun hands out.
 * Switching the language only moves a pointer and raises the revision, by which holders of
 * translated text see that theirs is old.
 */
#include "engine/text/Localisation.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Xml.h"
#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"
#include "engine/text/TermTable.h"

namespace engine {
namespace {

constexpr std::string_view kLanguagesFile = "text/languages.xml";

std::vector<Language> ReadLanguages() {
  const XmlElement root = ParseXml(Resources::Read(kLanguagesFile).value_or(""), kLanguagesFile);
  std::vector<Language> languages;
  for (const XmlElement& element : root.children) {
    languages.push_back({.name = element.Get<std::string>("name"),
                         .nativeName = element.Get<std::string>("native"),
                         .locale = element.Get<std::string>("locale"),
                         .scriptFamily = element.Get<std::string>("font", "")});
  }
  return languages;
}

// The pointer leads into the one list, which does not change after it is read, so it stays valid
// and SetLanguage can compare languages by address.
const Language* FindLanguage(std::string_view name) {
  const std::vector<Language>& languages = Localisation::Languages();
  const auto found = std::ranges::find(languages, name, &Language::name);
  return found == languages.end() ? nullptr : &*found;
}

struct State {
  /// A language's files are read when it is first needed.
  const TermTable& TermsOf(std::string_view language) {
    if (const auto known = tables.find(language); known != tables.end()) return known->second;
    // Entered before the files are read, so a language without files is not searched for again. A
    // map does not move its values, so the reference survives the adding of other languages.
    TermTable& table = tables[std::string{language}];
    for (const std::string& file : Resources::List(fmt::format("text/{}", language))) {
      Guard("Terms", [&] { table.Add(Resources::Read(file).value_or(""), file); });
    }
    return table;
  }

  const std::string* Find(std::string_view term) {
    const std::string* own = TermsOf(current->name).Find(term);
    return own ? own : TermsOf(Localisation::kFallbackLanguage).Find(term);
  }
  /// Only when the current language has it.
  const std::string* FindOwn(std::string_view term) { return TermsOf(current->name).Find(term); }

  // The list must name the fallback language, since this pointer is dereferenced without a test.
  const Language* current = FindLanguage(Localisation::kFallbackLanguage);
  int revision = 0;
  std::map<std::string, TermTable, std::less<>> tables;
};

/// In one pass, so that a value which looks like a placeholder stays as it is.
std::string FillIn(std::string_view text, const TermParameters& parameters) {
  constexpr std::string_view kOpen = "{[";
  constexpr std::string_view kClose = "]}";
  std::string filled;
  while (true) {
    const size_t open = text.find(kOpen);
    // A search from npos finds nothing, so the one test below covers a missing opening as well as
    // a missing close.
    const size_t close = text.find(kClose, open);
    if (close == text.npos) return filled.append(text);
    const size_t key = open + kOpen.size();
    const size_t end = close + kClose.size();
    const auto value = parameters.find(std::string{text.substr(key, close - key)});
    if (value == parameters.end()) {
      filled.append(text.substr(0, end));
    } else {
      // In "Hi {[NAME]}!" with NAME=Ann, open is 3, key 5, close 9 and end 11: "Hi " and "Ann" are
      // appended, and "!" is left for the next round.
      filled.append(text.substr(0, open)).append(value->second);
    }
    text.remove_prefix(end);
  }
}

}  // namespace

void Parse(std::string_view text, TermParameters& parameters) {
  parameters.clear();
  for (const std::string_view pair : Split(text, ",")) {
    // The first equals sign splits, so "A=b=c" gives A the value "b=c". A comma cannot be part of
    // a value.
    const size_t equals = pair.find('=');
    if (equals == pair.npos) throw BadValue{pair, "KEY=value"};
    parameters[std::string{Trim(pair.substr(0, equals))}] = Trim(pair.substr(equals + 1));
  }
}

namespace Localisation {

const std::vector<Language>& Languages() {
  static const std::vector<Language> languages = ReadLanguages();
  return languages;
}

bool HasLanguage(std::string_view name) { return FindLanguage(name) != nullptr; }

const Language& Current() { return *PerRun<State>().current; }

void SetLanguage(std::string_view name) {
  State& state = PerRun<State>();
  const Language* language = FindLanguage(name);
  // Setting the current language again leaves the revision alone, so nothing is translated anew
  // for it.
  if (!language || language == state.current) return;
  state.current = language;
  ++state.revision;
}

bool HasTerm(std::string_view term) { return PerRun<State>().Find(term) != nullptr; }

std::string Translate(std::string_view term, const TermParameters& parameters) {
  State& state = PerRun<State>();
  if (const std::string* own = state.FindOwn(term)) return FillIn(*own, parameters);
  // FindOwn has just failed, so a hit here comes from the fallback language.
  if (const std::string* english = state.Find(term)) {
    // Shown all the same, but a player of that language would read English in it.
    Problem("Untranslated term {} in {}", term, state.current->name);
    return FillIn(*english, parameters);
  }
  if (!term.empty()) Problem("Missing term {}", term);
  return {};
}

// Placeholders stay unfilled, since no parameters are taken.
std::string InEnglish(std::string_view term) {
  const std::string* text = PerRun<State>().TermsOf(kFallbackLanguage).Find(term);
  return text ? *text : std::string{};
}

int Revision() { return PerRun<State>().revision; }

}  // namespace Localisation
}  // namespace engine
