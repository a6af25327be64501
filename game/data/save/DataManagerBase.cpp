/*
 * Holds three maps by kind, so a key is looked up only in the map of the type asked for, while
 * `HasKey` and `Delete` go through all three. The getters with a default share `GetOrStore`, which
 * can write; the ones without only read.
 */
#include "game/data/save/DataManagerBase.h"

#include <algorithm>

#include "engine/storage/JsonRecord.h"
#include "game/data/save/SavedValue.h"

namespace game {
namespace {

using engine::Json;

/// One member that does not read is no reason to lose its neighbours.
template <class T>
Json ReadValuesOf(const Json& stored, ValueMap::Unread& unread) {
  Json::Object values;
  for (const auto& [key, saved] : stored.AsObject()) {
    // A value that reads only in part is kept and also listed as unread; one that gives nothing is
    // listed and left out.
    T value{};
    const SavedValue::Read read = SavedValue::As(saved, value);
    if (read != SavedValue::Read::Exactly) unread.push_back(key);
    if (read != SavedValue::Read::Nothing) values.emplace_back(key, value);
  }
  return values;
}

template <class T>
T GetOrStore(ValueMap& map, std::string_view key, T defaultValue) {
  // A stored value wins even if it equals 0 or is empty; only a missing key takes the default.
  if (const Json* value = map.Values().Find(key)) return engine::FromJson<T>(*value);
  map.SetDefault(key, defaultValue);
  return defaultValue;
}

}  // namespace

// `prefix` here is the parameter. The member is declared after the maps, so it is initialised
// last, and the move cannot empty the text before they have built their names from it.
DataManagerBase::DataManagerBase(std::string prefix)
    : intValues{prefix + "_i", ReadValuesOf<int>},
      floatValues{prefix + "_f", ReadValuesOf<float>},
      stringValues{prefix + "_s", ReadValuesOf<std::string>},
      prefix{std::move(prefix)} {}

int DataManagerBase::GetInt(std::string_view key) { return intValues.Values()[key].IntOr(0); }

float DataManagerBase::GetFloat(std::string_view key) {
  return floatValues.Values()[key].FloatOr(0);
}

std::string DataManagerBase::GetString(std::string_view key) {
  return stringValues.Values()[key].StringOr("");
}

int DataManagerBase::GetInt(std::string_view key, int defaultValue) {
  return GetOrStore(intValues, key, defaultValue);
}

float DataManagerBase::GetFloat(std::string_view key, float defaultValue) {
  return GetOrStore(floatValues, key, defaultValue);
}

std::string DataManagerBase::GetString(std::string_view key, std::string_view defaultValue) {
  return GetOrStore(stringValues, key, std::string{defaultValue});
}

bool DataManagerBase::HasKey(std::string_view key) {
  return std::ranges::any_of(Maps(), [&](ValueMap* map) { return map->Values().Has(key); });
}

void DataManagerBase::Delete(std::string_view key) {
  for (ValueMap* map : Maps()) map->Delete(key);
}

void DataManagerBase::DeleteAll() {
  for (ValueMap* map : Maps()) map->Clear();
}

void DataManagerBase::LoadAllDatas() {
  for (ValueMap* map : Maps()) map->Unload();
}

}  // namespace game
