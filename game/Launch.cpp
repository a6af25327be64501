#include "game/Launch.h"

#include <CLI/CLI.hpp>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/Engine.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game {

void Launch::AddOptionsTo(CLI::App& commandLine) {
  commandLine.add_option("--data", dataFolder, "Keep the save and the settings in this folder")
      ->type_name("DIR");
  commandLine.add_option("--set", settings, "Override a setting for this run")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
}

void Launch::Open() const {
  if (!dataFolder.empty()) {
    Files::SetDataFolder(dataFolder);
    Prefs::SetValueCheck(DataManager::ValueReads);
    Prefs::Open(dataFolder);
    if (Prefs::IsBegunAnew()) DataSyncUtils::NoteBegunAnew();
    if (Prefs::IsRestored()) DataSyncUtils::NoteRestored();
    DataSyncUtils::KeepPaymentsOnRestored();
    DataSyncUtils::CheckLedger();
    Settings::Open(settingsFolder.empty() ? dataFolder : settingsFolder);
    // The save's lock is held now, so what is unfinished there was left by a run that was killed.
    Files::SweepUnfinished(dataFolder);
    if (!settingsFolder.empty()) Files::SweepUnfinished(settingsFolder);
  }
  for (const std::string_view setting : settings) {
    const size_t equals = setting.find('=');
    if (equals == std::string_view::npos) throw BadValue{setting, "NAME=VALUE"};
    Settings::Override(setting.substr(0, equals), setting.substr(equals + 1));
  }
}

}  // namespace game
