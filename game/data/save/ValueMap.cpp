#include "game/data/save/ValueMap.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game {

using namespace engine;

namespace {

/// The same key always gets the same reader, so the maps of any run can tell.
std::map<std::string, ValueMap::Reader, std::less<>>& Readers() {
  static std::map<std::string, ValueMap::Reader, std::less<>> readers;
  return readers;
}

}  // namespace

ValueMap::ValueMap(std::string storageKey, Reader reader)
    : storageKey{std::move(storageKey)}, reader{reader} {
  Readers().try_emplace(this->storageKey, reader);
}

bool ValueMap::Reads(std::string_view storageKey, const Prefs::Value& value) {
  const auto found = Readers().find(storageKey);
  const auto* text = std::get_if<std::string>(&value);
  return found == Readers().end() || !text || text->empty() || Parse(*text, found->second);
}

std::optional<Json> ValueMap::Parse(const std::string& text, Reader reader) {
  try {
    const Json stored = Json::Parse(text);
    return stored.IsNull() ? Json::Object{} : reader(stored);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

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
  if (auto values = Parse(text, reader)) return std::move(*values);
  // The error would quote the text, and an older save may hold a login token there.
  Log::Error("The saved values \"{}\" cannot be read, and have been set aside", storageKey);
  Prefs::SetString(storageKey + std::string{kUnreadableSuffix}, text);
  return Json::Object{};
}

void ValueMap::Save() { Prefs::SetString(storageKey, values->Dump()); }

}  // namespace game
