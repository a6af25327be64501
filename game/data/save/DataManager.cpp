#include "game/data/save/DataManager.h"

#include "engine/base/PerRun.h"

namespace game {
namespace {

/// The third is only announced, but testers can open it.
constexpr int kLastWorld = 3;

}  // namespace

DataManager& DataManager::GetInstance() { return engine::PerRun<DataManager>(); }

int DataManager::GetNewestMapId() {
  int newest = 1;
  for (int mapId = 1; mapId <= kLastWorld; ++mapId) {
    if (GetWorldmapLevels(mapId) >= 1) newest = mapId;
  }
  return newest;
}

int DataManager::GetLevelStage(int mapId, int levelId) {
  return GetDataWorld(mapId).dataLevelStage.GetInt(std::to_string(levelId), 0);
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
