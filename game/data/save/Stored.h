#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/data/save/DataManagerBase.h"

namespace game {

/// One value of a save store that reads and assigns like a variable: `currency.TotalCard += 1`.
/// Use `Get` where the type is deduced, as with `auto` or a format argument.
template <class T>
class Stored {
 public:
  struct Rules {
    /// Stored by the first read that misses. Without it a miss gives nothing and stores nothing.
    std::optional<T> initial;
    /// The range of a number. What is read is brought into it, for a store may be damaged or
    /// edited, and what is written too, so that a sum stops at the end instead of wrapping.
    std::optional<T> lowest;
    std::optional<T> highest;
  };

  /// A number's range holds for what its store reads too, from the first such value made.
  Stored(DataManagerBase* store, std::string key, Rules rules = {})
      : store{store}, key{std::move(key)}, rules{std::move(rules)} {
    if constexpr (std::is_arithmetic_v<T>) {
      if (this->rules.lowest || this->rules.highest) NoteRange();
    }
  }
  Stored(const Stored&) = delete;

  T Get() const { return Bounded(rules.initial ? Read(*rules.initial) : Read()); }
  operator T() const { return Get(); }

  void operator=(const T& value) { Write(Bounded(value)); }
  void operator=(const Stored& other) { *this = other.Get(); }
  void operator+=(const T& delta) { *this = Sum(Get(), delta); }
  void operator-=(const T& delta) { *this = Sum(Get(), -static_cast<double>(delta)); }

  bool operator==(std::string_view text) const requires std::is_same_v<T, std::string> {
    return Get() == text;
  }
  bool empty() const { return Get().empty(); }

 private:
  template <class... Default>
  T Read(const Default&... initial) const {
    if constexpr (std::is_same_v<T, int>) {
      return store->GetInt(key, initial...);
    } else if constexpr (std::is_same_v<T, float>) {
      return store->GetFloat(key, initial...);
    } else {
      return store->GetString(key, initial...);
    }
  }
  void NoteRange() const requires std::is_arithmetic_v<T> {
    const ValueMap& map = std::is_same_v<T, int> ? store->intValues : store->floatValues;
    ValueMap::SetRange(map.StorageKey(), key,
                       {.lowest = double(rules.lowest.value_or(std::numeric_limits<T>::lowest())),
                        .highest = double(rules.highest.value_or(std::numeric_limits<T>::max())),
                        .byDefault = double(rules.initial.value_or(T{}))});
  }
  T Bounded(T value) const {
    if constexpr (std::is_arithmetic_v<T>) {
      if (rules.lowest) value = std::max(value, *rules.lowest);
      if (rules.highest) value = std::min(value, *rules.highest);
    }
    return value;
  }
  /// Saturates at the ends of the type, where the range has none.
  static T Sum(T value, double delta) requires std::is_arithmetic_v<T> {
    const double sum = static_cast<double>(value) + delta;
    return static_cast<T>(
        std::clamp<double>(sum, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  }

  void Write(int value) { store->SetInt(key, value); }
  void Write(float value) { store->SetFloat(key, value); }
  void Write(const std::string& value) { store->SetString(key, value); }

  DataManagerBase* store;
  std::string key;
  Rules rules;
};

using StoredInt = Stored<int>;
using StoredFloat = Stored<float>;
using StoredText = Stored<std::string>;

}  // namespace game
