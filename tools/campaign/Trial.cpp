/*
 * Runs one stage of the real game in this process and reports what came of it. OpenRestaurant
 * starts the driver, prepares the save and the stage and waits for the doors to open; PlayedBy
 * then lets the bot cook or just watches, while ReadMenu looks at what can be made. Both read the
 * game's global state, so they do it while their OpenRestaurant is still alive.
 */
#include "tools/campaign/Trial.h"

#include "game/core/Common.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "game/stations/Recipes.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/upgrades/UpgradeCatalogue.h"
#include "tools/drive/StageSetup.h"

namespace tools {
namespace {

using namespace game;
using namespace GameSetting;

constexpr float kLongestBanner = 20;
constexpr float kRevealSeconds = 2;
constexpr float kLongestLevel = 15 * 60;

void SellUpgrades(int restaurant) {
  for (const CatalogueItem& sold : UpgradeCatalogue(restaurant)) {
    DataManager::GetInstance().SetItemUpgradeData(restaurant, sold.item.id, 1);
  }
}

/// A game that has reached the moment when the doors open.
struct OpenRestaurant {
  OpenRestaurant(const Trial& trial, const Player& player)
      : driver{{.seed = player.seed, .scene = kLevelScene}}, drafts{trial.drafts} {
    PrepareSaveFor(trial.stage);
    // Has to follow the preparing of the save and come before ReadyStage, so that the stage starts
    // with these items at level 1.
    if (!player.hasUpgrades) SellUpgrades(RestaurantOfLevel(trial.stage.world, trial.stage.level));
    ReadyStage(trial.stage);
    if (!driver.WaitFor([] { return isStartGame; }, kLongestBanner)) {
      throw std::runtime_error{"the level did not start"};
    }
  }

  Driver driver;
  Resources::Mount drafts;
};

LevelResult Watch(Driver& driver) {
  if (!driver.WaitFor([] { return GameManage::Instance->_endGame || isShowChane; },
                      kLongestLevel)) {
    throw std::runtime_error{"the level did not end"};
  }
  // The win may show up to a second after the end. The score keeps its default, as nobody cooked.
  return {.won = driver.WaitFor([] { return isGamewin; }, 1)};
}

void ReportOrdersOffTheMenu() {
  for (const auto& [index, order] : _infoCusLevel) {
    for (const int dish : {order.IDFood1, order.IDFood2, order.IDFood3}) {
      // A 0 marks an unused place in the order.
      if (dish != 0 && !Recipes::Of(dish)) Problem("Dish {} is ordered but cannot be made", dish);
    }
  }
}

}  // namespace

// Slower hands get slower reactions, but none quicker than the bot's default: a pace of 1.5 gives
// 1.75 - 0.75 = 1 second.
Player PlayerAt(float pace) {
  return {.skill = BotSkill{pace, std::max(1.75f - pace / 2, BotSkill{}.reactionSeconds)}};
}

Outcome Trial::PlayedBy(const Player& player) const {
  OpenRestaurant game{*this, player};
  int frames = 0;
  // Set only after the doors open, so the frames of the banner are not counted.
  game.driver.aroundFrame = [&](const Action& frame) {
    frame();
    ++frames;
  };
  const LevelResult result = player.skill ? Cook(game.driver, *player.skill) : Watch(game.driver);
  ReportOrdersOffTheMenu();
  return {.won = result.won,
          .score = result.score,
          .coins = Current_Coins,
          .lostAGuest = isHungry,
          .seconds = frames * Driver::kFrameSeconds,
          .problems = Problems::All()};
}

Menu Trial::ReadMenu() const {
  OpenRestaurant game{*this, kIdlePlayer};
  game.driver.Wait(kRevealSeconds);
  Menu menu;
  for (const auto& [dish, layers] : DishBook::Of(IDRestaurant)->dishes) {
    const auto recipe = Recipes::Of(dish);
    // The book also has pictures of half-made dishes, which have no price.
    if (!recipe || Common::GetPrice(IDRestaurant, dish) == 0) continue;
    const StationRule& last = recipe->back().Rule();
    menu.push_back(
        {dish, static_cast<int>(recipe->size()), last.dish ? Dish::kNoPlate : last.line});
  }
  return menu;
}

}  // namespace tools
