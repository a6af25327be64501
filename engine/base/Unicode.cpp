/*
 * Converts between UTF-8 and code points with utf8proc. Decoding goes through `TakeFirst` and
 * encoding through `Append`, so both directions replace what is invalid with U+FFFD, and a loop
 * over a text always advances.
 */
#include "engine/base/Unicode.h"

#include <utf8proc.h>

namespace engine::Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// `CategoryOf` casts utf8proc's number straight to `Category`, so the enumerators must keep its
// order; checking the last one catches an added or missing name.
static_assert(static_cast<int>(Category::Co) == UTF8PROC_CATEGORY_CO);

std::string Map(std::string_view text, utf8proc_int32_t (*convert)(utf8proc_int32_t)) {
  std::string mapped;
  while (!text.empty()) Append(mapped, convert(TakeFirst(text)));
  return mapped;
}

}  // namespace

Category CategoryOf(char32_t character) {
  return static_cast<Category>(utf8proc_category(character));
}

char32_t TakeFirst(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const utf8proc_ssize_t bytes =
      utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &character);
  // A malformed sequence costs one byte, so the byte FF followed by "a" reads as U+FFFD and then
  // "a".
  text.remove_prefix(bytes > 0 ? bytes : 1);
  return bytes > 0 ? character : kReplacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeFirst(text);
  return characters;
}

void Append(std::string& text, char32_t character) {
  if (!utf8proc_codepoint_valid(character)) character = kReplacement;
  uint8_t bytes[4];
  const size_t count = utf8proc_encode_char(character, bytes);
  text.append(reinterpret_cast<const char*>(bytes), count);
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (; !text.empty(); ++length) TakeFirst(text);
  return length;
}

std::string_view Left(std::string_view text, size_t length) {
  std::string_view rest = text;
  for (; length > 0 && !rest.empty(); --length) TakeFirst(rest);
  // Cuts the original bytes, so a malformed byte stays as it was and counts as one.
  return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) { return Map(text, utf8proc_toupper); }
std::string ToLower(std::string_view text) { return Map(text, utf8proc_tolower); }

}  // namespace engine::Unicode
