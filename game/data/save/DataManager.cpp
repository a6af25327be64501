#include "game/data/save/DataManager.h"

#include "engine/base/PerRun.h"
#include "game/core/GameConstan.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game {
namespace {

/// The third is only announced, but testers can open it.
constexpr int kLastWorld = 3;

/// True once every store of the catalogue has made its map.
bool KnowEveryStore() {
  // A model of its own, so that the run's one holds only the stores that the game has used.
  static const bool isEveryStoreKnown = [] {
    DataModel every;
    for (int mapId = 1; mapId <= kLastWorld; ++mapId) every.World(mapId);
    for (const int resId : GameConstan::lstIdRestaurant) every.Restaurant(resId);
    return true;
  }();
  return isEveryStoreKnown;
}

}  // namespace

DataManager& DataManager::GetInstance() { return engine::PerRun<DataManager>(); }

bool DataManager::ValueReads(std::string_view key, const engine::Prefs::Value& value) {
  if (key == DataSyncUtils::kLedgerKey) {
    const auto* text = std::get_if<std::string>(&value);
    return !text || DataSyncUtils::LedgerReads(*text);
  }
  return KnowEveryStore() && ValueMap::Reads(key, value);
}

bool DataManager::IsStore(std::string_view key) {
  return key == DataSyncUtils::kLedgerKey || (KnowEveryStore() && ValueMap::IsMap(key));
}

int DataManager::GetNewestMapId() {
  int newest = 1;
  for (int mapId = 1; mapId <= kLastWorld; ++mapId) {
    if (GetWorldmapLevels(mapId) >= 1) newest = mapId;
  }
  return newest;
}

int DataManager::GetLevelStage(int mapId, int levelId) {
  return GetDataWorld(mapId).StageOf(levelId);
}

void DataManager::SetLevelStage(int mapId, int levelId, int levelStage) {
  if (levelStage < GetLevelStage(mapId, levelId)) return;
  GetDataWorld(mapId).dataLevelStage.SetInt(std::to_string(levelId), levelStage);
}

int DataManager::GetItemUpgradeData(int restaurantId, int itemId) {
  return GetDataRes(restaurantId).dataUpgrade.GetUpgradeData(itemId).lvl;
}

void DataManager::SetItemUpgradeData(int restaurantId, int itemId, int levelUpgrade) {
  DataUpgrade& upgrades = GetDataRes(restaurantId).dataUpgrade;
  ModelUpgradeData record = upgrades.GetUpgradeData(itemId);
  record.lvl = levelUpgrade;
  upgrades.SetData(record);
}

}  // namespace game
