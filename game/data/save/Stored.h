#pragma once

#include <algorithm>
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
    std::optional<T> lowest;
  };

  Stored(DataManagerBase* store, std::string key, Rules rules = {})
      : store{store}, key{std::move(key)}, rules{std::move(rules)} {}
  Stored(const Stored&) = delete;

  T Get() const { return rules.initial ? Read(*rules.initial) : Read(); }
  operator T() const { return Get(); }

  void operator=(const T& value) { Write(rules.lowest ? std::max(value, *rules.lowest) : value); }
  void operator=(const Stored& other) { *this = other.Get(); }
  void operator+=(const T& delta) { *this = Get() + delta; }
  void operator-=(const T& delta) { *this = Get() - delta; }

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
