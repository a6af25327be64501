#include "game/qa/CheatForQA.h"

#include "engine/scene/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/maphub/MenuButton.h"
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

/// In canvas units from the window's top left.
Rect OnCanvas(const Rect& pixels) {
  const float scale = Screen::PixelsPerCanvasUnit();
  const Vec2 origin = Screen::Viewport().min;
  return {(pixels.min - origin) / scale, (pixels.max - origin) / scale};
}
Rect OnCanvas(const Game& game, std::string_view what) { return OnCanvas(game.Get(what).rect); }

class CheatWindowOnTheMap : public testing::TestWithParam<Vec2> {};

/// What the testers' window must leave free on the map: every side button, and the Connect
/// button's gift bubble.
std::vector<std::pair<std::string, Rect>> MapButtons(const Game& game) {
  std::vector<std::pair<std::string, Rect>> found;
  for (const tools::Shown& shown : game.Tree()) {
    const Node* parent = shown.node->Parent();
    const bool inBubble = parent && parent->name == "content" && parent->Parent() &&
                          parent->Parent()->name == "PanelFB";
    if (shown.node->Get<MenuButton>() || inBubble) {
      found.emplace_back(inBubble ? "PanelFB" : shown.node->name, OnCanvas(shown.rect));
    }
  }
  return found;
}

TEST_P(CheatWindowOnTheMap, SitsLowerOnAWideScreenAndLeavesTheMapsButtonsToThePlayer) {
  CheatForQA::isDebugAndroid = true;
  OnMap game{Regular(), {.size = GetParam()}};
  game.Until("CheatWindow").Wait(0.5f);
  const float headerTop = GetParam().x / GetParam().y > 1.4f ? 150 : 140;
  const Rect header = OnCanvas(game, "header");
  EXPECT_NEAR(header.min.y, headerTop, 1);
  const auto buttons = MapButtons(game);
  ASSERT_GT(buttons.size(), 5u);
  for (const auto& [name, rect] : buttons) EXPECT_FALSE(header.Overlaps(rect)) << name;

  game.Tap("header").Wait(0.2f);
  const Rect page = OnCanvas(game, "page");
  EXPECT_NEAR(page.min.y, headerTop + 150, 1);
  for (const auto& [name, rect] : buttons) EXPECT_FALSE(page.Overlaps(rect)) << name;
  for (int taps = 0; taps < 6; ++taps) game.Tap("header");  // Round to "None" again.
  game.Tap("btnConnectFB").Wait(1);
  EXPECT_TRUE(game.IsShown("UIPopupLoginFB"));

  // A popup is over the window: a tap on the header's spot is the popup's, and its close button
  // is never behind the header.
  game.Tap(header.Centre() * Screen::PixelsPerCanvasUnit() + Screen::Viewport().min).Wait(0.2f);
  EXPECT_EQ(CheatForQA::Instance()->Page(), CheatForQA::kNoPage);
  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("UIPopupLoginFB"));
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CheatWindowOnTheMap, testing::ValuesIn(kWindowShapes),
                         [](const auto& shape) {
                           return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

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

TEST(CheatForQA, UnlockSetsTheLevelKeysAndGateAndWaitsForAWorldWithoutItsMap) {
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
  // The second world's map was never downloaded: its progress is written for when it is, but its
  // gate and the map wait, and so does the popup.
  OnMap game{Regular()};
  const int gate = DataManager::GetInstance().GetDataWorld(2).KeyUnlock;
  Unlock(game, 40, 2);
  EXPECT_EQ(Prefs::GetInt("WorldMap"), 2);
  EXPECT_EQ(GameSetting::IDWorldMap, 2);
  DataWorldmap& world = DataManager::GetInstance().GetDataWorld(2);
  EXPECT_EQ(world.UnlockState, 40);
  EXPECT_EQ(world.TotalKeys, 39);
  EXPECT_EQ(world.KeyUnlock, gate);
  EXPECT_TRUE(game.IsShown("btnUnlock"));
}

TEST(CheatForQA, DeleteKeyStopsAtANumberThatIsNotWhole) {
  const struct {
    const char *level, *rank;
    bool deletes;
    int stage;  ///< Of level 5 afterwards.
  } kCases[] = {
      {"5", "3", true, 2},     // A rank, and the key.
      {"", "", true, 0},       // Only a key to delete.
      {"5", "", true, 0},      // Half an order of stars is none.
      {"5", "2.5", false, 0},  // Mistyped: nothing happens, and the fields stay to mend.
      {"five", "3", false, 0},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(fmt::format("{} {}", each.level, each.rank));
    OnMap game{Regular(4).Pref("QaDoomed", "yes")};
    game.Open("Prefabs/UnlockTest");
    game.Tap("txtLevel").Type(each.level).Tap("txtRank").Type(each.rank);
    game.Tap("txtKey").Type("QaDoomed").Tap("btnDelete").Wait(0.1f);
    EXPECT_EQ(Prefs::HasKey("QaDoomed"), !each.deletes);
    EXPECT_EQ(DataManager::GetInstance().GetLevelStage(1, 5), each.stage);
    EXPECT_EQ(game.Get("txtKey").node->GetInChildren<InputField>()->Text().empty(), each.deletes);
  }
}

}  // namespace
}  // namespace game
