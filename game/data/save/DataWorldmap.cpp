/*
 * Sets a world's ranges and keeps the stages read from it within them.
 */
#include "game/data/save/DataWorldmap.h"

#include <algorithm>
#include <limits>

#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"

namespace game {
namespace {

constexpr int kFirstWorldCoins = 200;

}  // namespace

// `Id` must come before the stored fields, whose upper bounds call `LastLevel`, which reads it.
DataWorldmap::DataWorldmap(int id)
    : DataManagerBase{"world" + std::to_string(id)},
      Id{id},
      dataLevelStage{"lvlstg_" + GetPrefix()} {
  ValueMap::SetRange(dataLevelStage.intValues.StorageKey(), "", {0, GameData::kLastStage});
  Coins();  // Its range, before the store is first read.
}

int DataWorldmap::StartingCoins() { return GameSetting::IDWorldMap == 1 ? kFirstWorldCoins : 0; }

int DataWorldmap::LastLevel() const {
  // Capping the largest int leaves the world's last level.
  return GameData::CapLevel(Id, std::numeric_limits<int>::max());
}

int DataWorldmap::StageOf(int level) {
  // A level without a stage gets 0 stored by this read.
  return std::clamp(dataLevelStage.GetInt(std::to_string(level), 0), 0, GameData::kLastStage);
}

void DataWorldmap::LoadAllDatas() {
  DataManagerBase::LoadAllDatas();
  dataLevelStage.LoadAllDatas();
}

}  // namespace game
