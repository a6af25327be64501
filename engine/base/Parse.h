#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// The whole text as a number, blanks around it allowed; nothing if it is anything else.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

/// Values as content files write them. Each overload throws `BadValue` on anything else.
struct BadValue : std::runtime_error {
  BadValue(std::string_view text, std::string_view expected);
};

void Parse(std::string_view text, bool& value);  ///< "true", "false"
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, Vec2& value);   ///< "x y", or one number for both
void Parse(std::string_view text, Color& value);  ///< "#rgb", "#rrggbb", "#rrggbbaa"

template <class E>
requires std::is_enum_v<E>
void Parse(std::string_view text, E& value) {
  const std::optional<E> named = EnumNamed<E>(text);
  if (!named) throw BadValue{text, "one of the known names"};
  value = *named;
}

template <class T>
void Parse(std::string_view text, std::optional<T>& value) {
  Parse(text, value.emplace());
}

/// Items are separated by blanks, or by commas if there is any or an item holds blanks itself.
template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
  const bool commas = std::is_same_v<T, Vec2> || text.find(',') != std::string_view::npos;
  values.clear();
  for (const std::string_view item : commas ? Split(text, ",") : Split(text)) {
    T value{};
    Parse(item, value);
    values.push_back(std::move(value));
  }
}

}  // namespace engine
