#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/save/ValueMap.h"

namespace game {

/// A named group of saved values. Each kind is one JSON object in the preferences, under the
/// prefix and "_i", "_f" or "_s", and every change is reported to `DataSyncUtils`.
class DataManagerBase {
 public:
  explicit DataManagerBase(std::string prefix);
  DataManagerBase(const DataManagerBase&) = delete;
  DataManagerBase& operator=(const DataManagerBase&) = delete;
  virtual ~DataManagerBase() = default;

  /// A miss gives 0 or the empty text and stores nothing.
  int GetInt(std::string_view key);
  float GetFloat(std::string_view key);
  std::string GetString(std::string_view key);

  /// A miss stores the default, which thereby reaches the server too.
  int GetInt(std::string_view key, int defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  std::string GetString(std::string_view key, std::string_view defaultValue);

  void SetInt(std::string_view key, int value) { intValues.Set(key, value); }
  void SetFloat(std::string_view key, float value) { floatValues.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { stringValues.Set(key, value); }

  bool HasKey(std::string_view key);
  void Delete(std::string_view key);
  /// Empties the three maps without telling the server.
  virtual void DeleteAll();

  /// Drops what is in memory, so that the next use reads the preferences again.
  virtual void LoadAllDatas();

  const std::string& GetPrefix() const { return prefix; }
  std::array<ValueMap*, 3> Maps() { return {&intValues, &floatValues, &stringValues}; }

  ValueMap intValues;
  ValueMap floatValues;
  ValueMap stringValues;

 private:
  std::string prefix;
};

}  // namespace game
