/*
 * Does the start-up work of the persistent root: compares the stored version stamp with the
 * running app and hooks the daily roll-over to the task scoring signal.
 */
#include "game/startup/Managers.h"

#include "engine/storage/Prefs.h"
#include "game/core/CoreSignals.h"
#include "game/core/PrefValue.h"
#include "game/events/DailyTaskController.h"
#include "platform/Device.h"

namespace game {
namespace {

/// After an update, forgets which tables the version before it had.
void StampVersion() {
  constexpr PrefValue<std::string> kStamp{"CurrentVersion"};
  const std::string version = platform::Device::AppVersion();
  if (kStamp.Exists() && version.find(kStamp.Get()) != std::string::npos) return;
  // A first run comes here too, having no stamp yet.
  Prefs::DeleteKey("VersionDB");
  kStamp = version;
}

}  // namespace

REGISTER_COMPONENT(Managers);

void Managers::OnCreated() {
  SingletonPersistent::OnCreated();
  StampVersion();
  Signals().dailyTaskScoring.Add(this, [] { DailyTaskController::RollOverBeforeScoring(); });
}

}  // namespace game
