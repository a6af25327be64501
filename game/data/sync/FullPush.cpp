#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// Each category with the JSON text of its whole map, in the order that the server is used to.
/// The achievement records come last: a save that left them out would keep on the server only
/// what changed while a lite push happened to be due, and lose for good what changed offline.
Json::Object WholeSave() {
  Json::Object categories;
  const auto add = [&](const auto& maps) {
    for (ValueMap* map : maps) categories.emplace_back(map->StorageKey(), map->Values().Dump());
  };
  DataModel& model = DataManager::GetDataModel();
  for (DataManagerBase* store : model.ListDatas()) {
    add(std::array{&store->intValues, &store->stringValues, &store->floatValues});
  }
  for (const int id : GameConstan::lstIdRestaurant) {
    add(model.Restaurant(id).Maps());
    DataUpgrade& upgrades = model.Restaurant(id).dataUpgrade;
    categories.emplace_back(upgrades.GetStorageKey(), upgrades.UpgradeDataToJson());
  }
  for (const int id : GameConstan::lstIdWorldMap) {
    add(model.World(id).Maps());
    add(model.World(id).dataLevelStage.Maps());
  }
  categories.emplace_back(kLedgerKey, LocalLedger().Dump());
  categories.emplace_back(model.achievement.RecordsStorageKey(), model.achievement.RecordsToJson());
  return categories;
}

}  // namespace

std::string ToJson() {
  Json push;
  for (const auto& [category, text] : WholeSave()) push.Ensure(category).Set("ch", text);
  return push.Dump();
}

Json WholeSaveStores() { return Json{WholeSave()}; }

std::vector<std::string> GetAllDatasCategory() {
  std::vector<std::string> names;
  for (const auto& [category, text] : WholeSave()) names.push_back(category);
  return names;
}

}  // namespace game::DataSyncUtils
