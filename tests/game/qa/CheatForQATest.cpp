#include "game/qa/CheatForQA.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/qa/DeletePrefs.h"
#include "game/ui/audio/AudioManage.h"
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

/// Steps the header on to a page of the window.
void ToPage(Game& game, int page) {
  for (int taps = 0; taps < 7 && CheatForQA::Instance()->Page() != page; ++taps) {
    game.Tap("header").Wait(0.1f);
  }
  ASSERT_EQ(CheatForQA::Instance()->Page(), page);
}

TEST(CheatForQA, TheShortcutsOnTheMapChangeTheSaveAndDoNothingWhereTheirTargetIsMissing) {
  CheatForQA::isDebugAndroid = true;
  OnMap game{Regular().With([] { GameConstan::SetHeart(0); })};
  ToPage(game, 0);
  game.Tap("btnCheat5").Wait(0.5f);  // "Add Heart".
  EXPECT_EQ(GameConstan::GetHeart(), 5);

  ToPage(game, 1);
  EXPECT_EQ(game.Text("btnCheat2"), "World 2");
  game.Tap("btnCheat2").Tap("btnCheat3").Wait(1);  // No second or third world on this device.
  EXPECT_EQ(GameSetting::IDWorldMap, 1);
  EXPECT_FALSE(Prefs::HasKey("WorldMap") && Prefs::GetInt("WorldMap") != 1);

  ToPage(game, 4);
  const int points = PointSeasonPass::Point();
  game.Tap("btnCheat1").Tap("btnCheat2");  // "Up Level Max SSP", "PlusPOINSSP".
  EXPECT_EQ(PointSeasonPass::Point(), points + 604);

  ToPage(game, 5);
  AudioManage::SetMusicVolume(0.5f);
  game.Tap("btnCheat1").Tap("btnCheat1").Tap("btnCheat2");
  EXPECT_NEAR(AudioManage::MusicVolume(), 0.55f, 1e-4f);
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

TEST(CheatForQA, FullStarFinishesTheCurrentRestaurantInItsOwnWorld) {
  const struct {
    int restaurant, world, last, unlock;
  } kCases[] = {{1, 1, 10, 11}, {4, 1, 90, 90}, {5, 2, 30, 31}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.restaurant);
    CheatForQA::isDebugAndroid = true;
    OnMap game{Regular()};
    GameSetting::IDRestaurant = each.restaurant;
    ToPage(game, 3);
    game.Tap("btnCheat1").Wait(0.1f);  // "FULL STAR".
    DataManager& data = DataManager::GetInstance();
    EXPECT_EQ(data.GetLevelStage(each.world, each.last - 1), 3);
    EXPECT_EQ(data.GetLevelStage(each.world, each.last), 2);
    EXPECT_EQ(data.GetDataWorld(each.world).UnlockState, each.unlock);
    if (each.world == 2) {
      EXPECT_EQ(data.GetLevelStage(1, each.last), 0) << "not the first world's";
    }
  }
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
      {95, 1, 90, 90, 11},  // Past the world's end: it stops at its last level; the gate stays.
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
