#include "game/data/save/ValueMap.h"

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game {

using namespace engine;

ValueMap::ValueMap(std::string storageKey, Reader reader)
    : storageKey{std::move(storageKey)}, reader{reader} {}

const Json& ValueMap::Values() { return Loaded(); }

void ValueMap::Set(std::string_view key, const Json& value, const Json& reported) {
  Loaded().Set(key, value);
  Save();
  DataSyncUtils::AddChangedKey(storageKey, key, reported);
}

void ValueMap::Delete(std::string_view key) {
  if (!Loaded().Remove(key)) return;
  Save();
  DataSyncUtils::AddDeletedKey(storageKey, key);
}

void ValueMap::Clear() {
  Prefs::SetString(storageKey, "");
  Unload();
}

Json& ValueMap::Loaded() {
  if (!values) values = Load();
  return *values;
}

Json ValueMap::Load() const {
  const std::string text = Prefs::GetString(storageKey);
  if (text.empty()) return Json::Object{};
  try {
    const Json stored = Json::Parse(text);
    if (!stored.IsNull()) return reader(stored);
  } catch (const JsonError&) {
    // The error quotes the text, and an older save may hold a login token there.
    Log::Error("The saved values \"{}\" cannot be read, and have been set aside", storageKey);
    Prefs::SetString(storageKey + std::string{kUnreadableSuffix}, text);
  }
  return Json::Object{};
}

void ValueMap::Save() { Prefs::SetString(storageKey, values->Dump()); }

}  // namespace game
