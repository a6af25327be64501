#pragma once

#include <string>
#include <string_view>

/// Every text in the game is UTF-8. A malformed byte reads as U+FFFD.
namespace engine::Unicode {

/// The general categories, by their standard abbreviations.
// clang-format off
enum class Category {
  Cn, Lu, Ll, Lt, Lm, Lo, Mn, Mc, Me, Nd, Nl, No, Pc, Pd, Ps,
  Pe, Pi, Pf, Po, Sm, Sc, Sk, So, Zs, Zl, Zp, Cc, Cf, Cs, Co,
};
// clang-format on

Category CategoryOf(char32_t character);

/// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);
void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

/// Both count code points, not bytes.
size_t Length(std::string_view text);
std::string_view Left(std::string_view text, size_t length);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine::Unicode
