#include "server/api/Text.h"

#include <openssl/sha.h>
#include <sys/random.h>
#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace server::Text {
namespace {

std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    char byte = text[at];
    if (byte == '+') {
      byte = ' ';
    } else if (byte == '%') {
      const std::string_view digits = text.substr(at + 1, 2);
      unsigned char value = 0;
      if (digits.size() != 2 ||
          std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) {
        return {};
      }
      byte = char(value);
      at += 2;
    }
    plain += byte;
  }
  return plain;
}

/// The next code point, or nothing if the bytes there are not UTF-8.
std::optional<char32_t> Decode(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (more < 0 || lead > 0xF4 || at + more > text.size()) return {};
  char32_t point = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return {};
    point = point << 6 | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (point < kLeast[more] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) return {};
  return point;
}

/// The marks that reorder text around them. In a name they would turn the game's own sentence
/// that holds it ("Ann joined the team") back to front.
bool IsDirectionMark(char32_t point) {
  return point == 0x061C || point == 0x200E || point == 0x200F ||
         (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

/// Whether a character leaves any ink: not a blank, a format character, a lone mark or one of
/// the fillers that fonts draw as nothing.
bool IsInk(char32_t point) {
  constexpr char32_t kFillers[] = {0x115F, 0x1160, 0x17B4, 0x17B5, 0x180E, 0x2800, 0x3164, 0xFFA0};
  if (std::find(std::begin(kFillers), std::end(kFillers), point) != std::end(kFillers)) {
    return false;
  }
  switch (utf8proc_category(utf8proc_int32_t(point))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_CN:
      return false;
    default:
      return true;
  }
}

/// Whether a character shows as a gap between words: Unicode's white space, and the fillers and the
/// blank pattern that fonts draw as one.
bool IsBlank(char32_t point) {
  constexpr char32_t kBlankLooking[] = {0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0085, 0x115F,
                                        0x1160, 0x17B4, 0x17B5, 0x180E, 0x2800, 0x3164, 0xFFA0};
  if (std::find(std::begin(kBlankLooking), std::end(kBlankLooking), point) !=
      std::end(kBlankLooking)) {
    return true;
  }
  const auto category = utf8proc_category(utf8proc_int32_t(point));
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP;
}

/// No markup and no direction marks; with `least` above 0, some ink as well.
bool IsPlainText(std::string_view text, size_t least) {
  if (text.find_first_of("<>") != std::string_view::npos) return false;
  bool ink = false;
  for (size_t at = 0; at < text.size();) {
    const auto point = Decode(text, at);
    if (!point || IsDirectionMark(*point)) return false;
    ink = ink || IsInk(*point);
  }
  return ink || least == 0;
}

/// Cyrillic and Greek letters, case folded, that one of their cases draws as a Latin letter: in
/// capitals "ВАКЕR" is "BAKER", and "Ѕосіаl" is "Social" in any case.
struct LookAlike {
  char32_t letter;
  char latin;
};
constexpr LookAlike kLatinLookAlikes[] = {
    {0x0430, 'a'}, {0x0432, 'b'}, {0x0435, 'e'}, {0x0456, 'i'}, {0x0458, 'j'}, {0x043A, 'k'},
    {0x043C, 'm'}, {0x043D, 'h'}, {0x043E, 'o'}, {0x0440, 'p'}, {0x0441, 'c'}, {0x0442, 't'},
    {0x0443, 'y'}, {0x0445, 'x'}, {0x0455, 's'}, {0x04BB, 'h'}, {0x04CF, 'l'}, {0x0501, 'd'},
    {0x051B, 'q'}, {0x051D, 'w'}, {0x03B1, 'a'}, {0x03B2, 'b'}, {0x03B5, 'e'}, {0x03B6, 'z'},
    {0x03B7, 'h'}, {0x03B9, 'i'}, {0x03BA, 'k'}, {0x03BC, 'm'}, {0x03BD, 'n'}, {0x03BF, 'o'},
    {0x03C1, 'p'}, {0x03C4, 't'}, {0x03C5, 'y'}, {0x03C7, 'x'}, {0x03F2, 'c'}, {0x03F3, 'j'},
};

/// Whether a case-folded key holds a letter of the Latin alphabet.
bool HasLatinLetter(std::string_view key) {
  for (size_t at = 0; at < key.size();) {
    const auto point = Decode(key, at);
    if (!point) return false;
    if ((*point >= 'a' && *point <= 'z') || (*point >= 0xDF && *point <= 0x24F && *point != 0xF7) ||
        (*point >= 0x1E00 && *point <= 0x1EFF)) {
      return true;
    }
  }
  return false;
}

std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < count; ++i) {
    hex += kHex[bytes[i] >> 4];
    hex += kHex[bytes[i] & 15];
  }
  return hex;
}

}  // namespace

std::optional<Form> Form::Parse(std::string_view body) {
  Form form;
  while (!body.empty()) {
    const size_t end = std::min(body.find('&'), body.size());
    const std::string_view pair = body.substr(0, end);
    body.remove_prefix(std::min(end + 1, body.size()));
    if (pair.empty()) continue;
    if (form.fields.size() == kMostFields) {
      form.cut = true;
      break;
    }
    const size_t equals = pair.find('=');
    auto name = Unescape(pair.substr(0, equals));
    auto value = Unescape(equals == pair.npos ? "" : pair.substr(equals + 1));
    if (!name || !value) return {};
    form.fields.emplace_back(std::move(*name), std::move(*value));
  }
  return form;
}

std::optional<std::string_view> Form::Find(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return {};
}

std::optional<int64_t> Form::Int(std::string_view name) const {
  const auto text = Find(name);
  if (!text) return {};
  return ToInt(*text);
}

std::optional<int64_t> ToInt(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

bool IsWritten(std::string_view text, size_t least, size_t most, bool units) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    const auto point = Decode(text, at);
    if (!point || *point < 0x20 || (*point >= 0x7F && *point < 0xA0) || *point == 0x2028 ||
        *point == 0x2029) {
      return false;
    }
    count += units && *point >= 0x10000 ? 2 : 1;
  }
  return count >= least && count <= most;
}

bool IsPlain(std::string_view text, size_t least, size_t most, bool units) {
  return IsWritten(text, least, most, units) && IsPlainText(text, least);
}

std::string WithoutInvisibles(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t from = at;
    const auto point = Decode(text, at);
    if (!point) return std::string{text};
    if (!utf8proc_get_property(utf8proc_int32_t(*point))->ignorable || IsDirectionMark(*point)) {
      shown.append(text.substr(from, at - from));
    }
  }
  utf8proc_uint8_t* composed = nullptr;
  const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(shown.data()),
                                   utf8proc_ssize_t(shown.size()), &composed,
                                   utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length >= 0) shown.assign(reinterpret_cast<const char*>(composed), size_t(length));
  std::free(composed);
  return shown;
}

std::string FoldBlanks(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  bool gap = false;
  for (size_t at = 0; at < text.size();) {
    const size_t from = at;
    const auto point = Decode(text, at);
    if (!point) return std::string{text};
    if (IsBlank(*point)) {
      gap = !folded.empty();
      continue;
    }
    if (gap) folded += ' ';
    gap = false;
    folded.append(text.substr(from, at - from));
  }
  return folded;
}

std::string NameKey(std::string_view text) {
  // Folded in every alphabet, so that "ÉCOLE" is "école" as "BAKERS" is "bakers"; with the
  // compatibility forms of letters as the letters they show, so that "Ｂａｋｅｒｓ" (full width),
  // "𝐁𝐚𝐤𝐞𝐫𝐬" (mathematical bold) and "Ⓑakers" are "bakers"; and composed again, since folding
  // takes some letters apart.
  utf8proc_uint8_t* folded = nullptr;
  const auto length = utf8proc_map(
      reinterpret_cast<const utf8proc_uint8_t*>(text.data()), utf8proc_ssize_t(text.size()),
      &folded,
      utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
  std::string key;
  if (length >= 0) {
    key.assign(reinterpret_cast<const char*>(folded), size_t(length));
  } else {  // Not UTF-8, which no name that was let in is: its letters A to Z at least.
    key = std::string{text};
    for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  }
  std::free(folded);
  // Blanks after the forms, some of which hold a space, so that "Bakers ", " Bakers" and
  // "Bakers" with a no-break space, an ideographic space or a blank braille cell between are the
  // one name they look like.
  key = FoldBlanks(key);
  // A Latin name with a Cyrillic or Greek letter that is drawn as a Latin one ("Bаkers" with a
  // Cyrillic "а") passes for the Latin name. A name in one of those alphabets alone keeps its
  // letters: it is nobody's Latin name, and folding it would take names from their players.
  return HasLatinLetter(key) ? AsLatin(key) : key;
}

std::string AsLatin(std::string_view key) {
  std::string latin;
  latin.reserve(key.size());
  for (size_t at = 0; at < key.size();) {
    const size_t from = at;
    const auto point = Decode(key, at);
    if (!point) return std::string{key};
    const auto twin = std::find_if(std::begin(kLatinLookAlikes), std::end(kLatinLookAlikes),
                                   [&](const LookAlike& pair) { return pair.letter == *point; });
    if (twin != std::end(kLatinLookAlikes)) {
      latin += twin->latin;
    } else {
      latin.append(key.substr(from, at - from));
    }
  }
  return latin;
}

std::optional<std::string> FitName(std::string_view text, size_t least, size_t most) {
  std::vector<std::string_view> letters;
  for (size_t at = 0; at < text.size();) {
    const size_t from = at;
    const auto point = Decode(text, at);
    if (!point) return {};
    const std::string_view letter = text.substr(from, at - from);
    if (IsWritten(letter, 1, 1) && IsPlainText(letter, 0)) letters.push_back(letter);
  }
  const auto blank = [](std::string_view letter) { return letter == " "; };
  while (!letters.empty() && blank(letters.front())) letters.erase(letters.begin());
  if (letters.size() > most) letters.resize(most);
  while (!letters.empty() && blank(letters.back())) letters.pop_back();
  if (letters.size() < least) return {};
  std::string name;
  for (const std::string_view letter : letters) name += letter;
  if (!IsPlainText(name, 1)) return {};
  return name;
}

bool NestsDeeperThan(std::string_view text, size_t most) {
  size_t depth = 0;
  bool quoted = false, escaped = false;
  for (const char c : text) {
    if (quoted) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      if (++depth > most) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

JsonShape ShapeOf(std::string_view text) {
  JsonShape shape;
  size_t depth = 0;
  bool quoted = false, escaped = false, empty = true;  ///< Whether the innermost open one is.
  for (const char c : text) {
    if (quoted) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (depth > 0 && empty && c != ' ' && c != ']' && c != '}' && c != '\n' && c != '\t' &&
        c != '\r') {
      empty = false;
      ++shape.items;  // The first value of an array or an object.
    }
    if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      shape.depth = std::max(shape.depth, ++depth);
      empty = true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
      empty = false;
    } else if (c == ',' && depth > 0) {
      ++shape.items;
    }
  }
  return shape;
}

std::string FormatTime(int64_t unixSeconds) {
  const time_t seconds = unixSeconds;
  tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &parts);
  return text;
}

std::optional<int64_t> ParseTime(std::string_view text) {
  tm parts{};
  const std::string copy{text};
  const char* end = strptime(copy.c_str(), "%Y/%m/%d %H:%M:%S", &parts);
  if (!end || *end) return {};
  return timegm(&parts);
}

std::string EscapeLike(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '%' || c == '_' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string Digest(std::string_view secret) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest);
  return Hex(digest, sizeof digest);
}

std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  if (getrandom(raw.data(), bytes, 0) != ssize_t(bytes)) throw std::runtime_error{"No randomness"};
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

}  // namespace server::Text
