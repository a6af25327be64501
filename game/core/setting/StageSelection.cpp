/*
 * Turns a world and level into a restaurant, then makes one stage current by writing the shared
 * run values that the level scene reads. `SelectStage` checks the id through `RequireStage`, sets
 * the three ids, loads the tables and clears the last run. `NextStageOf` only reads the save, so
 * its result still has to be passed to `SelectStage`.
 */
#include "game/core/setting/StageSelection.h"

#include <stdexcept>

#include "engine/storage/Prefs.h"
#include "game/core/Common.h"
#include "game/core/GameData.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game {
namespace {

using namespace GameSetting;

struct Restaurant {
  int id;
  int world;
  int lastLevel;
};

// The first row that fits wins, so a world's rows must stay in rising order of `lastLevel`. In
// world 1, level 30 passes over the row that ends at 10 and gives restaurant 2, while level 31
// gives 3.
constexpr Restaurant kRestaurants[] = {
    {1, 1, 10},
    {2, 1, 30},
    {3, 1, 60},
    {4, 1, GameData::TOTAL_LEVEL_WORLD1},
    {5, 2, 30},
    {6, 2, 60},
    {7, 2, GameData::TOTAL_LEVEL_WORLD2},
};

void ForgetLastRun() {
  ResetGP();
  ResetDataGameplay();
  isStartGame = isShowChane = isUsedChanceBoost = isNeedBoostChance = false;
  engine::Prefs::DeleteKey("BurnCondition");
}

}  // namespace

int RestaurantOfLevel(int world, int level) {
  for (const Restaurant& restaurant : kRestaurants) {
    if (restaurant.world == world && level >= 1 && level <= restaurant.lastLevel) {
      return restaurant.id;
    }
  }
  return 0;
}

StageId NextStageOf(int world, int level) {
  const int won = DataManager::GetInstance().GetLevelStage(world, level);
  // With one stage won this gives stage 2; the cap keeps a fully won level on its last stage.
  return {world, level, std::min(won + 1, GameData::kLastStage)};
}

void RequireStage(StageId id) {
  if (RestaurantOfLevel(id.world, id.level) == 0 || id.stage < 1 ||
      id.stage > GameData::kLastStage) {
    throw std::out_of_range{
        fmt::format("world {} has no level {} with a stage {}", id.world, id.level, id.stage)};
  }
}

void SelectStage(StageId id) {
  // Checked before the first write, so a bad id throws with the current stage untouched.
  RequireStage(id);
  const int restaurant = RestaurantOfLevel(id.world, id.level);
  IDWorldMap = id.world;
  IDRestaurant = restaurant;
  Num_Levels = id.level;

  // Restaurant 2 at stage 3 gives the suffix "23".
  const std::string tables = fmt::format("{}{}", restaurant, id.stage);
  ConnectDB::LoadInfoGameplay(Common::GamePlay + tables, id.level, id.stage);
  ConnectDB::LoadCusNum("Cus_Order" + tables, id.level);
  ConnectDB::LoadUnlockFood(restaurant);
  Common::LoadFoodPrice(restaurant);
  ForgetLastRun();
}

}  // namespace game
