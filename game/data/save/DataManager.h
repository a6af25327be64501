#pragma once

#include <string_view>

#include "game/data/save/DataModel.h"

namespace game {

/// The way to the player's saved progress. There is one for the run, and it needs no scene.
class DataManager {
 public:
  static DataManager& GetInstance();
  static DataModel& GetDataModel() { return GetInstance().dataModel; }
  /// Whether a preference reads as the saved values that it holds, for any store of the
  /// catalogue: every world and restaurant included, whether or not this run has used it.
  static bool ValueReads(std::string_view key, const engine::Prefs::Value& value);
  /// Whether the preference holds one of the catalogue's stores of saved values, or the ledger.
  static bool IsStore(std::string_view key);

  DataCurrency& GetDataCurrency() { return dataModel.currency; }
  DataDecorateSync& GetDataDecorate() { return dataModel.decorate; }
  DataAchievement& GetDataAchievement() { return dataModel.achievement; }
  DataSocial& GetDataSocial() { return dataModel.social; }
  DataWorldmap& GetDataWorld(int mapId) { return dataModel.World(mapId); }
  DataRestaurant& GetDataRes(int resId) { return dataModel.Restaurant(resId); }

  int GetWorldmapCoins(int mapId) { return GetDataWorld(mapId).Coins(); }
  void SetWorldmapCoins(int mapId, int coins) { GetDataWorld(mapId).Coins() = coins; }
  void AddWorldmapCoins(int mapId, int delta) { GetDataWorld(mapId).Coins() += delta; }
  void MinusWorldmapCoins(int mapId, int delta) { GetDataWorld(mapId).Coins() -= delta; }

  int GetWorldMapKeys(int mapId) { return GetDataWorld(mapId).TotalKeys; }
  void SetWorldMapKeys(int mapId, int num) { GetDataWorld(mapId).TotalKeys = num; }
  void AddWorldmapKeys(int mapId, int num) { GetDataWorld(mapId).TotalKeys += num; }

  /// The highest unlocked level.
  int GetWorldmapLevels(int mapId) { return GetDataWorld(mapId).UnlockState; }
  /// The last world with an unlocked level; 1 if there is none.
  int GetNewestMapId();

  /// The stars of a level, 0 to 3. A stage never goes down.
  int GetLevelStage(int mapId, int levelId);
  void SetLevelStage(int mapId, int levelId, int levelStage);

  int GetTutorial(std::string_view key) { return dataModel.tutorial.GetInt(key, 0); }
  void SetTutorial(std::string_view key, int state) { dataModel.tutorial.SetInt(key, state); }

  /// The level of an item; 1 if it was never upgraded.
  int GetItemUpgradeData(int restaurantId, int itemId);
  void SetItemUpgradeData(int restaurantId, int itemId, int levelUpgrade);

 private:
  DataModel dataModel;
};

}  // namespace game
