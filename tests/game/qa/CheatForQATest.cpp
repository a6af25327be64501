#include "game/qa/CheatForQA.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/data/save/DataManager.h"
#include "game/qa/DeletePrefs.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

TEST(CheatForQA, ATestersDeviceGetsTheWindowAndItsHeaderStepsThroughThePages) {
  Game game = Game::Sandbox();
  EXPECT_FALSE(game.IsShown("CheatWindow"));
  CheatForQA::isDebugAndroid = true;
  game.Wait(0.1f);
  const std::vector<std::string> kTitles = {"GameVar",    "Map",        "Card", "Navigation",
                                            "Navigation", "Navigation", "None"};
  for (const std::string& title : kTitles) {
    game.Tap("header").Wait(0.1f);
    EXPECT_EQ(game.Text("header"), title);
  }
  const int gems = DataManager::GetInstance().GetDataCurrency().Gems;
  game.Tap("header").Tap("btnCheat4");  // "Add Gems".
  EXPECT_EQ(DataManager::GetInstance().GetDataCurrency().Gems, gems + 100);
}

/// Unlocks through the popup's own fields and button.
void Unlock(Game& game, int level, int world) {
  game.Open("Prefabs/UnlockTest");
  game.Tap("txtLevel").Type(std::to_string(level)).Tap("txtRank").Type(std::to_string(world));
  game.Tap("btnUnlock").Wait(0.1f);
}

TEST(CheatForQA, UnlockSetsTheLevelKeysAndGateButWritesNothingForAWorldWithoutItsMap) {
  const struct {
    int level, world;
    int unlock, keys, gate;
  } kCases[] = {
      {25, 1, 25, 24, 31},
      {21, 1, 21, 20, 21},
      {30, 1, 30, 29, 31},
      {95, 1, 95, 94, 11},  // Past the last gate: the gate stays.
  };
  for (const auto& each : kCases) {
    OnMap game{Regular()};
    Unlock(game, each.level, each.world);
    DataWorldmap& world = DataManager::GetInstance().GetDataWorld(each.world);
    EXPECT_EQ(world.UnlockState, each.unlock) << each.level;
    EXPECT_EQ(world.TotalKeys, each.keys) << each.level;
    EXPECT_EQ(world.KeyUnlock, each.gate) << each.level;
  }
  OnMap game{Regular()};
  Unlock(game, 40, 2);  // The second world's map was never downloaded.
  EXPECT_NE(Prefs::GetInt("WorldMap"), 2);
  EXPECT_EQ(DataManager::GetInstance().GetDataWorld(2).UnlockState, 0);
  EXPECT_TRUE(game.IsShown("btnUnlock"));
}

}  // namespace
}  // namespace game
