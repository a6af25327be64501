/*
 * Filters a chat message in four steps: listed words and web addresses become asterisks, words all
 * in capitals are lowered, and long runs of punctuation are cut. `Replace` decodes the text to
 * whole characters, hands the one string through the steps in that order and encodes it again. The
 * first three steps keep the string's length, and only the last makes it shorter. The word lists
 * live in a per-run `Sources`, which `Init` fills at the first call and later calls reuse.
 */
#include "game/social/chat/WordFilterManager.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/PerRun.h"
#include "engine/base/Unicode.h"
#include "engine/storage/Json.h"
#include "game/data/tables/TableFile.h"

namespace game {

namespace Unicode = engine::Unicode;
using Category = Unicode::Category;

namespace {

constexpr int kAllChecks = WordFilterManager::BadwordManager | WordFilterManager::DomManager |
                           WordFilterManager::CapsManager | WordFilterManager::PuncManager;
constexpr char32_t kHidden = U'*';
constexpr size_t kMostRepeats = 3;      // "!!!" stays; "!!!!!!" becomes it.
constexpr size_t kShoutingLetters = 4;  // "OK" and "LOL" are no shouting.
/// Languages written without spaces between words, whose words are found anywhere.
constexpr std::array kUnspaced = {"Chinese", "Japanese", "Thai"};
constexpr std::array<std::u32string_view, 14> kDomains = {U"com", U"net", U"org", U"io", U"gg",
                                                          U"ru",  U"vn",  U"cn",  U"jp", U"de",
                                                          U"fr",  U"ly",  U"me",  U"co"};

struct Source {
  std::string name;
  bool spaced = true;
  std::vector<std::u32string> words;  ///< In lower case.
};

struct Sources {
  bool read = false;
  std::vector<Source> lists;
  std::vector<std::string> names;
};

Sources& Lists() { return engine::PerRun<Sources>(); }

// A character whose lower case takes more than one code point stays as it is. A lowered string is
// therefore as long as its original, and HideWords can use a position found in one to write in the
// other.
char32_t Lower(char32_t character) {
  const std::u32string lower = Unicode::Decode(Unicode::ToLower(Unicode::Encode({&character, 1})));
  return lower.size() == 1 ? lower[0] : character;
}

std::u32string Lower(std::u32string_view text) {
  std::u32string lower;
  for (const char32_t character : text) lower += Lower(character);
  return lower;
}

// Digits and combining marks count as well, so a listed "bad" is not a whole word in "bad2".
bool IsLetter(char32_t character) {
  const Category category = Unicode::CategoryOf(character);
  return category == Category::Lu || category == Category::Ll || category == Category::Lt ||
         category == Category::Lm || category == Category::Lo || category == Category::Nd ||
         category == Category::Mn || category == Category::Mc;
}

// Relies on the punctuation categories standing side by side in the enum, from Pc to Po. Signs
// such as "$" and "+" are symbols in Unicode, not punctuation.
bool IsPunctuation(char32_t character) {
  const Category category = Unicode::CategoryOf(character);
  return category >= Category::Pc && category <= Category::Po;
}

void Hide(std::u32string& text, size_t from, size_t length) {
  std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(from), length, kHidden);
}

void HideWords(std::u32string& text, const Source& source) {
  // Taken once, before anything is hidden: asterisks written for one word do not keep an
  // overlapping word of the same list from being found.
  const std::u32string lower = Lower(text);
  for (const std::u32string& word : source.words) {
    // The search moves on by one character, not by a word, so overlapping finds count: in an
    // unspaced list "aa" hides all of "aaa".
    for (size_t at = lower.find(word); at != std::u32string::npos; at = lower.find(word, at + 1)) {
      const size_t end = at + word.size();
      // Either end of the text counts as a boundary. With "bad" in a spaced list, "bad!" becomes
      // "***!" while "badge" stays.
      const bool whole =
          (at == 0 || !IsLetter(lower[at - 1])) && (end == lower.size() || !IsLetter(lower[end]));
      if (whole || !source.spaced) Hide(text, at, word.size());
    }
  }
}

/// "www.x.com", "http://x" or "name.com/…".
bool IsAddress(std::u32string_view word) {
  const std::u32string lower = Lower(word);
  if (lower.find(U"://") != std::u32string::npos || lower.starts_with(U"www.")) return true;
  // The last dot before the first slash, or the last of all when there is no slash. In
  // "name.com/x" the slash is at 8 and the dot at 4, so the rest is "com/x" and the ending "com".
  const size_t dot = lower.rfind(U'.', lower.find(U'/'));
  // A dot at the very start or end has no name or no ending beside it, so ".com" and "name." pass.
  if (dot == std::u32string::npos || dot == 0 || dot + 1 >= lower.size()) return false;
  const std::u32string_view rest{lower.data() + dot + 1, lower.size() - dot - 1};
  const std::u32string_view tld = rest.substr(0, rest.find(U'/'));
  return std::ranges::find(kDomains, tld) != kDomains.end();
}

/// Calls `each` with the start and length of every run of characters that are not blanks.
template <class Each>
void ForEachWord(const std::u32string& text, Each each) {
  size_t start = 0;
  // Runs one step past the end so that a word which closes the text is reported too. The callers
  // overwrite characters of this same string inside the loop, which works because they never
  // change its length.
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && Unicode::CategoryOf(text[at]) != Category::Zs && text[at] != U'\n')
      continue;
    if (at > start) each(start, at - start);
    start = at + 1;
  }
}

void HideAddresses(std::u32string& text) {
  ForEachWord(text, [&](size_t from, size_t length) {
    if (IsAddress({text.data() + from, length})) Hide(text, from, length);
  });
}

void CalmShouting(std::u32string& text) {
  ForEachWord(text, [&](size_t from, size_t length) {
    size_t letters = 0, capitals = 0;
    for (size_t at = from; at < from + length; ++at) {
      const Category category = Unicode::CategoryOf(text[at]);
      letters += category == Category::Lu || category == Category::Ll;
      capitals += category == Category::Lu;
    }
    // Only upper and lower case letters were counted, so "HELLO!!" has five of each and becomes
    // "Hello!!", while a word in a script without case counts none and stays.
    if (letters < kShoutingLetters || capitals != letters) return;
    for (size_t at = from + 1; at < from + length; ++at) text[at] = Lower(text[at]);
  });
}

void ShortenRuns(std::u32string& text) {
  std::u32string shorter;
  size_t run = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    // Compares with the original text rather than the shortened one, so the run keeps counting
    // past the dropped characters. "?!?!?!" stays whole, as each of its runs is 1 long.
    run = at > 0 && text[at] == text[at - 1] ? run + 1 : 1;
    // Asterisks are exempt, or a hidden word of six letters would shrink to three.
    if (IsPunctuation(text[at]) && text[at] != kHidden && run > kMostRepeats) continue;
    shorter += text[at];
  }
  text = std::move(shorter);
}

}  // namespace

void WordFilterManager::Init() {
  Sources& sources = Lists();
  // The flag is set before the read, so later calls return at once whatever the read gave.
  if (std::exchange(sources.read, true)) return;
  ConnectDB::ReadTableJson("ChatFilter", [&](const engine::Json& table) {
    sources.lists.clear();
    for (const auto& [language, words] : table.AsObject()) {
      Source source{.name = language,
                    .spaced = std::ranges::find(kUnspaced, language) == kUnspaced.end()};
      for (const engine::Json& word : words.AsArray())
        source.words.push_back(Lower(Unicode::Decode(word.AsString())));
      sources.lists.push_back(std::move(source));
    }
  });
  // Runs straight after the read and so counts on the callback having filled the lists by then.
  for (const Source& source : sources.lists) {
    if (std::ranges::find(sources.names, source.name) == sources.names.end())
      sources.names.push_back(source.name);
  }
}

// Reads nothing itself: the list is empty until Init or Replace has run.
const std::vector<std::string>& WordFilterManager::listFilterWords() { return Lists().names; }

std::string WordFilterManager::Replace(std::string_view text) {
  Init();
  std::u32string filtered = Unicode::Decode(text);
  // `kAllChecks` is a constant with all four flags set, so every step runs; taking a flag out of
  // it turns that step off.
  if (kAllChecks & BadwordManager) {
    for (const Source& source : Lists().lists) HideWords(filtered, source);
  }
  if (kAllChecks & DomManager) HideAddresses(filtered);
  if (kAllChecks & CapsManager) CalmShouting(filtered);
  if (kAllChecks & PuncManager) ShortenRuns(filtered);
  return Unicode::Encode(filtered);
}

}  // namespace game
