#pragma once

#include <map>
#include <vector>

#include "game/data/save/DataAchievement.h"
#include "game/data/save/DataCurrency.h"
#include "game/data/save/DataDecorateSync.h"
#include "game/data/save/DataRestaurant.h"
#include "game/data/save/DataSeasonPass.h"
#include "game/data/save/DataSocial.h"
#include "game/data/save/DataWorldmap.h"

namespace game {

/// Owns every save store. References to them stay good for the whole run, across reloads too.
class DataModel {
 public:
  /// Made on first use, for any id.
  DataWorldmap& World(int id) { return worldmaps.try_emplace(id, id).first->second; }
  DataRestaurant& Restaurant(int id) { return restaurants.try_emplace(id, id).first->second; }

  /// The fixed stores that a full push carries, in its order.
  std::vector<DataManagerBase*> ListDatas();

  /// Has the stores read the preferences again, after something else has written those.
  void LoadAllDatas();

  DataCurrency currency;
  DataDecorateSync decorate;
  DataAchievement achievement;
  DataSocial social;
  DataSeasonPass dataSeasonPass;
  DataManagerBase common{"common"};
  /// 1 by the name of each tutorial that is done.
  DataManagerBase tutorial{"tutorial"};

  // The game gives these no values, but they carry what the server holds for them.
  DataManagerBase dailyBonus{"daily_bonus"};
  DataManagerBase happiness{"happiness"};
  DataManagerBase store{"store"};
  DataManagerBase starterPack{"starter_pack"};
  DataManagerBase unlockState{"unl_state"};
  DataManagerBase downloadKey{"key_downloaded"};
  DataManagerBase evtPopupData{"evtpopup_data"};

 private:
  void LoadWorldsAndRestaurants();

  std::map<int, DataWorldmap> worldmaps;
  std::map<int, DataRestaurant> restaurants;
};

}  // namespace game
