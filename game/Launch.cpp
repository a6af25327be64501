#include "game/Launch.h"

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/text/Localisation.h"
#include "game/core/Engine.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"
#include "platform/Device.h"

namespace game {

void Launch::AddOptionsTo(CLI::App& commandLine) {
  commandLine.add_option("--data", dataFolder, "Keep the save and the settings in this folder")
      ->type_name("DIR");
  commandLine.add_option("--set", settings, "Override a setting for this run")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
}

namespace {

/// What she is told when the save cannot be written, in the system's language: with no save
/// there is no language of her choosing yet.
std::string UnwritableNotice(const Files::Unwritable& error) {
  const std::string system = platform::Device::SystemLanguage();
  for (const Language& language : Localisation::Languages()) {
    // The system names some more fully: "ChineseSimplified", "Indonesian".
    if (system.starts_with(language.name) || system.starts_with(language.nativeName)) {
      Localisation::SetLanguage(language.name);
    }
  }
  Log::Error("{}", error.what());
  return Localisation::Translate("Save/Unwritable", {{"FOLDER", error.folder.string()}});
}

}  // namespace

void Launch::Open() const {
  // First, so that even what cannot open is told in the language that they may set.
  for (const std::string_view setting : settings) {
    const size_t equals = setting.find('=');
    if (equals == std::string_view::npos) throw BadValue{setting, "NAME=VALUE"};
    Settings::Override(setting.substr(0, equals), setting.substr(equals + 1));
  }
  if (!dataFolder.empty()) {
    try {
      // The settings go into the save's folder unless they have one of their own.
      Files::CheckWritable(dataFolder,
                           {"save.db", "save.db-wal", "save.good.db", "save.lock", "settings.ini"});
      if (!settingsFolder.empty()) Files::CheckWritable(settingsFolder, {"settings.ini"});
    } catch (const Files::Unwritable& error) {
      throw std::runtime_error{UnwritableNotice(error)};
    }
    Files::SetDataFolder(dataFolder);
    Prefs::SetValueCheck(DataManager::ValueReads);
    Prefs::NeverRestore({DataSyncUtils::kAcknowledgedKey});
    Prefs::Open(dataFolder);
    if (Prefs::IsBegunAnew()) DataSyncUtils::NoteBegunAnew();
    if (Prefs::IsRestored()) DataSyncUtils::NoteRestored();
    DataSyncUtils::NoteDamaged(Prefs::DamagedKeys());
    DataSyncUtils::KeepPaymentsOnRestored();
    DataSyncUtils::CheckLedger();
    Settings::Open(settingsFolder.empty() ? dataFolder : settingsFolder);
    // The save's lock is held now, so what is unfinished there was left by a run that was killed.
    Files::SweepUnfinished(dataFolder);
    if (!settingsFolder.empty()) Files::SweepUnfinished(settingsFolder);
  }
}

}  // namespace game
