#include <algorithm>

#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "platform/Device.h"

namespace game::DataSyncUtils {
namespace {

using namespace engine;

/// The server nests objects as JSON texts. Null if the text is unreadable.
Json Unpack(const Json& member) { return Json::TryParse(member.Text()).value_or(Json{}); }

/// The server's sync time to the second, as she reads it: the tail that keeps each push's time
/// its own means nothing to her.
std::string ShownTime(std::string_view syncTime) {
  return std::string{syncTime.substr(0, syncTime.find('.'))};
}

/// Reads the maps directly: a store would write its defaults into the local save.
void ReadProgress(const Json& save, StorageData& summary) {
  if (save.Has("cr_i")) {
    const Json currency = Unpack(save["cr_i"]);
    if (!currency.Has("newUser")) DataManager::GetDataModel().currency.NewUser = 0;
    summary.playerGem = currency["pg"].IntOr(0);
  }
  for (const int id : GameConstan::lstIdWorldMap) {
    const Json world = Unpack(save["world" + std::to_string(id) + "_i"]);
    if (const int level = world["unlock"].IntOr(0); level != 0) {
      summary.mapId = id;
      summary.levelId = level;
      summary.coins = world["map_coin"].IntOr(DataWorldmap::StartingCoins());
    }
  }
}

}  // namespace

StorageData GetLocalStorageData() {
  DataManager& data = DataManager::GetInstance();
  const int mapId = data.GetNewestMapId();
  return {.deviceName = platform::Device::Name(),
          .lastTimeSync = ShownTime(DataLoginUtils::SyncLastTime()),
          .playerGem = data.GetDataCurrency().Gems,
          .levelId = std::max(data.GetWorldmapLevels(mapId), 1),
          .mapId = mapId,
          .coins = data.GetWorldmapCoins(mapId)};
}

StorageData GetServerStorageData(std::string_view allDatas, const Json& dataResponse) {
  StorageData summary;
  try {
    ReadProgress(Json::Parse(allDatas), summary);
    summary.deviceName = Unpack(dataResponse["other_info"])["device_name"].Text();
    summary.lastTimeSync = ShownTime(dataResponse["last_time_sync"].Text());
  } catch (const JsonError&) {
    // The player can still choose by what was read so far.
  }
  return summary;
}

}  // namespace game::DataSyncUtils
