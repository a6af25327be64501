#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/setting/Preferences.h"
#include "platform/Device.h"

namespace game {

/// Starts the count of map videos again on each new day.
class LoadData final : public Component {
  static constexpr PrefValue<std::string> kCountedDay{"DayWatchAds_1"};

  void OnStarted() override {
    const DateTime now = WallClock::Now();
    if (!kCountedDay.Exists()) kCountedDay = now.ToString();
    const std::optional<DateTime> counted = DateTime::Parse(kCountedDay.Get());
    if (counted && counted->Date() == now.Date()) return;
    GameSetting::WatchAds = 0;
    kCountedDay = now.ToString();
  }
};
REGISTER_COMPONENT(LoadData);

/// Records the machine's model in the save.
class SetData final : public Component {
  void OnStarted() override { Prefs::SetString("deviceID", platform::Device::Model()); }
};
REGISTER_COMPONENT(SetData);

}  // namespace game
