/*
 * Turns text from content files into typed values. Numbers pass through one template that accepts
 * a text only if all of it is a number, and the `Parse` overloads turn its empty result into a
 * `BadValue` that quotes the text. Trimming and splitting return views into the caller's text, so
 * that text must outlive the pieces.
 */
#include "engine/base/Parse.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

template <class T, class... Base>
std::optional<T> ToNumber(std::string_view text, Base... base) {
  text = Trim(text);
  // `from_chars` takes a minus sign but no plus, so "+5" has to lose its sign first.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // Stopping short of the end rejects "12px"; an empty text or a number too large for `T` comes
  // back as an error.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view expected) {
  if (!value) throw BadValue{text, expected};
  return *value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (const auto piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // An empty `what` is found at every position, so the loop would not end.
  if (what.empty()) return text;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.replace(at, what.size(), with);
    // Skips what was just put in: replacing "a" with "aa" would otherwise never finish.
    at += with.size();
  }
  return text;
}

std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }
std::optional<float> ToFloat(std::string_view text) { return ToNumber<float>(text); }

BadValue::BadValue(std::string_view text, std::string_view expected)
    : std::runtime_error{fmt::format("\"{}\" is not {}", text, expected)} {}

void Parse(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw BadValue{text, "true or false"};
  value = text == "true";
}

void Parse(std::string_view text, int& value) {
  value = Required(ToInt(text), text, "a whole number");
}

void Parse(std::string_view text, float& value) {
  value = Required(ToFloat(text), text, "a number");
}

void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, Vec2& value) {
  const auto numbers = Split(text);
  if (numbers.empty() || numbers.size() > 2) throw BadValue{text, "one or two numbers"};
  // A single number is both front and back, so "2" gives (2, 2).
  Parse(numbers.front(), value.x);
  Parse(numbers.back(), value.y);
}

void Parse(std::string_view text, Color& value) {
  std::string digits{text.starts_with('#') ? text.substr(1) : ""};
  // "#5a2" becomes 55aa22 and then 55aa22ff; the last byte is the alpha, here 255 / 255 = 1.
  if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", text[1], text[2], text[3]);
  if (digits.size() == 6) digits += "ff";
  const auto rgba = digits.size() == 8 ? ToNumber<uint32_t>(digits, 16) : std::nullopt;
  const uint32_t bits = Required(rgba, text, "a colour such as #5a2d1f");
  value = Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

}  // namespace engine
