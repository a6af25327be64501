/*
 * Passes deletes and reloads on to the upgrade store.
 */
#include "game/data/save/DataRestaurant.h"

namespace game {

DataRestaurant::DataRestaurant(int id)
    : DataManagerBase{"res" + std::to_string(id)}, Id{id}, dataUpgrade{"upgr_" + GetPrefix()} {}

void DataRestaurant::DeleteAll() {
  DataManagerBase::DeleteAll();
  // `DataUpgrade` keeps its records outside the three maps emptied here.
  dataUpgrade.DeleteAll();
}

void DataRestaurant::LoadAllDatas() {
  DataManagerBase::LoadAllDatas();
  dataUpgrade.LoadAllDatas();
}

}  // namespace game
