#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"

namespace game {

/// A JSON object that lives in one text preference: read on first use, rewritten on every change.
class ValueMap {
 public:
  /// Gives a parsed text in the form that the map holds. Throws `JsonError` if it has none.
  using Reader = engine::Json (*)(const engine::Json& stored);

  /// An unreadable text is copied to its key with this ending before anything overwrites it.
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  ValueMap(std::string storageKey, Reader reader);

  /// Whether the preference reads as the map of values that it is kept for, by any map that has
  /// been made in this process; a preference that no map keeps always reads.
  static bool Reads(std::string_view storageKey, const engine::Prefs::Value& value);

  /// Also the category under which the change log files this map.
  const std::string& StorageKey() const { return storageKey; }
  const engine::Json& Values();

  /// Stores the value and reports it to the change log, in the form `reported` if that is given.
  void Set(std::string_view key, const engine::Json& value) { Set(key, value, value); }
  void Set(std::string_view key, const engine::Json& value, const engine::Json& reported);
  void Delete(std::string_view key);

  /// None of these three is reported. Only `Clear` touches the preference.
  void Clear();
  void Unload() { values.reset(); }

 private:
  engine::Json& Loaded();
  engine::Json Load() const;
  /// Nothing if it does not read.
  static std::optional<engine::Json> Parse(const std::string& text, Reader reader);
  void Save();

  std::string storageKey;
  Reader reader;
  std::optional<engine::Json> values;
};

}  // namespace game
