#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

inline constexpr int kMostEnumValues = 136;

/// The compiler spells the value in this function's signature: "... kValue = Ease::OutBack]".
template <auto kValue>
constexpr auto SpellValue() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
  return std::array{SpellValue<static_cast<E>(kIndex)>()...};
}
(std::make_integer_sequence<int, kMostEnumValues>{});

}  // namespace detail

/// The name of a value of a scoped enumeration that counts up from 0; empty if it has none.
template <class E>
std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view{};
}

template <class E>
std::optional<E> EnumNamed(std::string_view name) {
  for (size_t i = 0; i < detail::kEnumNames<E>.size() && !name.empty(); ++i) {
    if (detail::kEnumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace engine
