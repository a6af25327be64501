#pragma once

#include <array>

namespace game {

/// One value for each of the things numbered `kFirst` to `kLast`, such as boosts 1 to 12. The
/// numbers often come from downloaded tables, so one that is out of range throws.
template <class T, int kLast, int kFirst = 1>
struct Numbered {
  std::array<T, kLast - kFirst + 1> values{};

  static constexpr bool Has(int number) { return number >= kFirst && number <= kLast; }

  constexpr T& operator[](int number) { return values.at(number - kFirst); }
  constexpr const T& operator[](int number) const { return values.at(number - kFirst); }

  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

}  // namespace game
