#include "game/data/save/DataWorldmap.h"

#include "game/core/setting/Navigation.h"

namespace game {
namespace {

constexpr int kFirstWorldCoins = 200;

}  // namespace

DataWorldmap::DataWorldmap(int id)
    : DataManagerBase{"world" + std::to_string(id)},
      Id{id},
      dataLevelStage{"lvlstg_" + GetPrefix()} {}

int DataWorldmap::StartingCoins() { return GameSetting::IDWorldMap == 1 ? kFirstWorldCoins : 0; }

void DataWorldmap::LoadAllDatas() {
  DataManagerBase::LoadAllDatas();
  dataLevelStage.LoadAllDatas();
}

}  // namespace game
