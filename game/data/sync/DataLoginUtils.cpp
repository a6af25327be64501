/*
 * Keeps the identity a login uses in the preferences, and packs it with device details and
 * balances into two JSON texts. The login name falls back on the device id, which is settled at
 * its first request and stored, so later logins give the same one. Nothing here contacts the
 * server.
 */
#include "game/data/sync/DataLoginUtils.h"

#include <algorithm>

#include "engine/storage/Json.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/util/GameUtils.h"
#include "game/data/save/DataManager.h"
#include "platform/Device.h"

namespace game::DataLoginUtils {
namespace {

namespace Device = platform::Device;

constexpr char kUserIdKey[] = "SyncUserId";
constexpr char kLastTimeKey[] = "SyncLastTime";

/// What devices answer when they have no identifier. Players would share an account by these.
constexpr std::string_view kPlaceholderIds[] = {"", "Default", "=", "AndroidDefault"};

}  // namespace

int SyncUserId() { return Prefs::GetInt(kUserIdKey); }

// The signal goes out on each call, even when the id is unchanged.
void SetSyncUserId(int id) {
  Prefs::SetInt(kUserIdKey, id);
  Signals().userPropertyChanged("SERVER_USER_ID", std::to_string(id));
}

std::string SyncLastTime() {
  return Prefs::GetString(kLastTimeKey, WallClock::Now().ToString("MM/dd/yyyy HH:mm:ss"));
}

void SetSyncLastTime(std::string_view time) { Prefs::SetString(kLastTimeKey, time); }

std::string PlayerCountry() {
  const std::string country = Prefs::GetString("country");
  // A country stored as empty text gets the default too.
  return country.empty() ? "United States" : country;
}

std::string GetDeviceID() {
  if (SyncDeviceId.Get().empty()) {
    const std::string id = Device::Id();
    // Compared whole: an id that merely contains "Default" is kept.
    if (std::ranges::count(kPlaceholderIds, id) > 0) {
      CreateNewDeviceID();
    } else {
      SyncDeviceId = id;
    }
  }
  return SyncDeviceId;
}

// Replaces any id already stored, so later device logins go by the new one.
void CreateNewDeviceID() { SyncDeviceId = std::string{Device::kPlatformName} + Device::NewGuid(); }

std::string GetUserName() {
  // Every other login type, kNotLoggedIn included, goes by the device id.
  if (SyncLoginType == kLoginByFacebook) return DataManager::GetDataModel().social.fbId;
  return GetDeviceID();
}

std::string GetOneSignalToken() { return Prefs::GetString("onesignal_token"); }

std::string GetOneSignalUserId() { return Prefs::GetString("onesignal_user_id"); }

std::string ClientDataToJson() {
  const Json info = Json::Object{
      {"language", Device::SystemLanguage()},
      {"os", Device::OperatingSystem()},
      {"onesignal_token", GetOneSignalToken()},
      {"onesignal_user_id", GetOneSignalUserId()},
      {"device_name", GameUtils::RemoveEmoji(Device::Name())},
      {"app_version", Device::AppVersion()},
      {"country", PlayerCountry()},
      {"city", PlayerCity.Get()},
      {"time_zone", PlayerTimeZone.Get()},
      {"offset", PlayerTimeOffset.Get()},
  };
  return info.Dump();
}

std::string BasicDataToJson() {
  DataManager& data = DataManager::GetInstance();
  Json info;
  info.Set("pg", data.GetDataCurrency().Gems.Get());
  info.Set("last_time_sync", SyncLastTime());
  // The server counts worlds from 0.
  for (int position = 0; const int mapId : GameConstan::lstIdWorldMap) {
    // The place in the list names the member, not the map id: were the list 1, 2, map 1 would fill
    // "coin_map0". Reordering the list would therefore move coins to other members.
    info.Set("coin_map" + std::to_string(position++), data.GetWorldmapCoins(mapId));
  }
  return info.Dump();
}

}  // namespace game::DataLoginUtils
