/*
 * Passes a reload on to the stores it owns, fixed ones first, then the worlds and restaurants made
 * so far.
 */
#include "game/data/save/DataModel.h"

namespace game {
namespace {

using Stores = std::initializer_list<DataManagerBase*>;

}  // namespace

std::vector<DataManagerBase*> DataModel::ListDatas() {
  return {&common, &achievement, &dailyBonus, &currency,    &decorate,      &happiness,
          &store,  &starterPack, &tutorial,   &unlockState, &dataSeasonPass};
}

void DataModel::LoadAllDatas() {
  for (DataManagerBase* each : ListDatas()) each->LoadAllDatas();
  // `ListDatas` leaves these two out of the push, so they are reloaded by name.
  social.LoadAllDatas();
  downloadKey.LoadAllDatas();
  LoadWorldsAndRestaurants();
}

void DataModel::LoadWorldsAndRestaurants() {
  for (auto& [id, world] : worldmaps) world.LoadAllDatas();
  for (auto& [id, restaurant] : restaurants) restaurant.LoadAllDatas();
}

}  // namespace game
