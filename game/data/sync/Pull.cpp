#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/data/sync/KeptKeys.h"

namespace game::DataSyncUtils {
namespace {

using namespace engine;

using Preferences = std::vector<std::pair<std::string, std::string>>;

/// These say where the database archive is written, which is not the server's to choose.
bool NamesAFile(std::string_view key) {
  return key.starts_with("dataName") || key.starts_with(GameConstan::PATH_DATABASE);
}

/// Nothing for a record map that cannot be converted. Throws if it is not even a text.
std::optional<std::string> StoredForm(std::string_view key, const Json& value) {
  if (key.starts_with("upgr_res")) return RecordMap<ModelUpgradeData>::FromServer(value.AsString());
  if (key.find("achi") != key.npos)
    return RecordMap<ModelAchievement>::FromServer(value.AsString());
  return value.IsString() ? value.AsString() : value.Dump();
}

/// Throws `JsonError` if the save is unusable.
Preferences ReadPulledSave(std::string_view text) {
  const Json save = Json::Parse(text);
  Preferences preferences;
  for (const auto& [key, value] : save.AsObject()) {
    if (key.empty() || value == Json("") || NamesAFile(key)) continue;
    if (auto stored = StoredForm(key, value)) preferences.emplace_back(key, std::move(*stored));
  }
  return preferences;
}

}  // namespace

bool SaveData(std::string_view jsonData) {
  if (jsonData.empty()) return false;
  Preferences pulled;
  try {
    pulled = ReadPulledSave(jsonData);
  } catch (const std::exception& error) {
    Log::Error("The server's save cannot be read, so the local one stays: {}", error.what());
    return false;
  }

  DeleteAllKeyWithIgnore();
  for (const auto& [key, text] : pulled) Prefs::SetString(key, text);
  // The save is the server's now, so nothing of it is unpushed; but whatever the game writes from
  // here on, its reload too (a default that the server's copy lacks, a period that the device's own
  // keys carry on), is this device's, and must reach the server with the next push.
  ClearSyncDatas();
  MarkPushed();
  ReloadGameDatas();

  if (const std::string inviter = Prefs::GetString("invited_by_refcode"); !inviter.empty()) {
    DataManager::GetDataModel().common.SetString("invited_by", inviter);
  }
  return true;
}

void DeleteAllKeyWithIgnore() {
  std::vector<std::pair<std::string_view, Prefs::Value>> kept;
  for (const std::string_view key : kKeptKeys) {
    if (auto value = Prefs::Get(key)) kept.emplace_back(key, std::move(*value));
  }
  Prefs::DeleteAll();
  for (auto& [key, value] : kept) Prefs::Set(key, std::move(value));
}

void ReloadGameDatas() { DataManager::GetDataModel().LoadAllDatas(); }

std::optional<std::string> PulledStore(std::string_view key, const Json& value) {
  if (value == Json("")) return std::nullopt;
  try {
    return StoredForm(key, value);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace game::DataSyncUtils
