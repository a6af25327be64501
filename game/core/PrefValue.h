/*
 * Wraps one preference key and its fallback in an object that holds no value itself. Each read and
 * each assignment goes to Prefs, so two objects with the same key see the same stored value. The
 * type parameter picks the Prefs call at compile time.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/Prefs.h"

namespace game {

/// A plain preference that reads and assigns like a variable. Reading never stores the fallback.
template <class T>
class PrefValue {
 public:
  using Literal = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  constexpr explicit PrefValue(std::string_view key, Literal fallback = {})
      : key{key}, fallback{fallback} {}
  // Without copies, auto cannot take the preference itself where its value was meant.
  PrefValue(const PrefValue&) = delete;

  T Get() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return engine::Prefs::GetString(key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return engine::Prefs::GetFloat(key, fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
      // Only a stored 1 counts as true; a 2 would read as false.
      return engine::Prefs::GetInt(key, fallback) == 1;
    } else {
      return engine::Prefs::GetInt(key, fallback);
    }
  }

  void Set(Literal value) const {
    using Stored = std::conditional_t<std::is_same_v<T, bool>, int, T>;
    // A bool becomes an int here, matching the GetInt in Get, and a string_view becomes an owned
    // string.
    engine::Prefs::Set(key, Stored{value});
  }

  bool Exists() const { return engine::Prefs::HasKey(key); }
  void Delete() const { engine::Prefs::DeleteKey(key); }

  operator T() const { return Get(); }  // NOLINT(google-explicit-constructor)
  void operator=(Literal value) const { Set(value); }
  /// A count stops at the end of its type instead of wrapping round.
  void operator+=(const T& more) const {
    // The sum is made in 64 bits: 2147483647 plus 1 gives 2147483648, which is clamped back to
    // 2147483647.
    if constexpr (std::is_same_v<T, int>) {
      Set(static_cast<int>(std::clamp<int64_t>(int64_t{Get()} + more, INT_MIN, INT_MAX)));
    } else {
      Set(Get() + more);
    }
  }

 private:
  // Not owned, so the text has to outlive the object, as a string literal does.
  std::string_view key;
  Literal fallback;
};

}  // namespace game
