/*
 * Puts the game's explanatory screens and the recipe bar through taps and waits, then reads what
 * is drawn or stored. The first four tests work in a sandbox game, where a prefab is opened or a
 * tip created directly; the two on the recipe bar need a level that is running. Waits are part of
 * the checks, since they fix the moment of an animation at which a value is read. Flags and
 * preferences are read from shared settings, not from the Game object.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"

#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/tables/ConnectDB.h"
#include "game/ui/popup/TipText.h"
#include "tests/game/level/LevelTest.h"

namespace game {
namespace {

TEST(Help, OpensFromTheSettingsAndShowsOnePageAtATime) {
  Game game = Game::Sandbox();
  ConnectDB::LoadCoinCombo();
  game.Open("Prefabs/Setting");
  EXPECT_TRUE(game.Tap("btnHelp").Wait(1).IsShown("cookingPage"));
  // tab2 is left for last because the combo text read below is looked up with that tab open.
  for (const auto* tab : {"tab1", "tab3", "tab4", "tab5", "tab2"}) game.Tap(tab).Wait(0.2f);
  EXPECT_FALSE(game.IsShown("cookingPage"));
  EXPECT_EQ(game.Text("combo8"), fmt::format("+{}", GameSetting::CoinCombo[8]));
  EXPECT_FALSE(game.Tap("btnClose").Wait(0.5f).IsShown("Help"));
}

TEST(HowDoesItWork, StartsAfreshAfterBeingClosedMidway) {
  Game game = Game::Sandbox();
  Node& panel = game.Open("Help/HowDoesItWork");
  // This reference is used again after the panel is closed and reopened, so closing must
  // deactivate the node and not destroy it.
  const Node& lastPicture = panel.Child(3);
  game.Wait(0.6f).Tap("btnTaptocontinue");
  EXPECT_FALSE(panel.IsActive());
  panel.SetActive(true);
  game.Wait(1);
  // Hidden at 1 second and full at 2.5 shows that reopening runs the sequence from its start, not
  // from where the tap cut it short.
  EXPECT_EQ(lastPicture.opacity, 0);
  game.Wait(1.5f);
  EXPECT_EQ(lastPicture.opacity, 1);
  EXPECT_EQ(lastPicture.scale, Vec2{1});
}

TEST(TipText, DriftsAwayAndReportsItsEnd) {
  Game game = Game::Sandbox();
  int ends = 0;
  TipText::Create(nullptr, "Common/ok",
                  {.direction = TipDirection::Left, .onEnd = [&] { ++ends; }});
  // Left means a negative x after half a second; by 1.5 seconds the tip is gone and must have
  // called onEnd exactly once.
  EXPECT_LT(game.Wait(0.5f).Get("txtMsg").node->position.x, 0);
  EXPECT_FALSE(game.Wait(1).IsShown("TipText"));
  EXPECT_EQ(ends, 1);
}

TEST(TutorialReplayPopup, CountsAsSeenAsSoonAsItShows) {
  Game game = Game::Sandbox();
  game.Open("Prefabs/TutorialReplayPopup");
  // Read before any tap, so showing the popup has to be enough to set the flag.
  EXPECT_TRUE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_REPLAY));
  EXPECT_FALSE(game.Wait(8).Tap("btnOk").IsShown("TutorialReplayPopup"));
}

// Tucked in at the side of a level, the recipe bar shows only its handle and its button, clear
// of every restaurant's kitchen, of the level's bars and of the orders of a full counter.
TEST(InstructionBar, StandsClearOfEveryKitchenBarAndOrderAtEachWindowShape) {
  const StageId kOneOfEachRestaurant[] = {{1, 9, 3},  {1, 30, 3}, {1, 60, 3}, {1, 90, 3},
                                          {2, 30, 3}, {2, 60, 3}, {2, 120, 3}};
  constexpr int kSeats = 4;
  for (const StageId stage : kOneOfEachRestaurant) {
    for (const Vec2 size : kWindowShapes) {
      SCOPED_TRACE(fmt::format("{}-{} at {}x{}", stage.world, stage.level, size.x, size.y));
      Game game = Game::Level(stage, Save{}.With([] { GameSetting::TIME_CUS = 600; }), size);
      level_test::AwaitOrders(game, kSeats);
      // The tucked bar reaches past the window's edge, and just the visible part can cover
      // anything: a bar from x -200 to 30 counts as 0 to 30.
      const Rect window{{0, 0}, size};
      // The button hangs off the bar's end.
      const Rect shown[] = {game.Get("imgBar").rect.Intersection(window), game.Get("btnBar").rect};
      for (const tools::Shown& other : game.Tree()) {
        const std::string path = other.node->Path();
        const bool isOrder = path.ends_with("/StatusPopup/slot/dish");
        const bool inFront = path.starts_with("parent/") || path.find("TopBar") != path.npos ||
                             path.find("BoostBar") != path.npos;
        // A dish ordered counts even if it can't be tapped, while the bars and the nodes under
        // parent/ count where they take taps.
        if (!isOrder && !(inFront && other.IsTappable())) continue;
        for (const Rect& part : shown) EXPECT_FALSE(part.Overlaps(other.rect)) << path;
      }
      for (const char* handle : {"peek", "btnBar"}) {
        const Rect rect = game.Get(handle).rect;
        // Cutting a rect to the window leaves it unchanged only if it lies wholly inside.
        EXPECT_EQ(rect.Intersection(window), rect) << handle;
      }
    }
  }
}

// A hold on the handle peeks, and only after that does the button slide the bar out; it comes
// back by itself.
TEST(InstructionBar, APeekTeachesItsButtonAndTheBarReturnsByItself) {
  constexpr auto& kLearnt = PlayerPrefKey::INSTRUCTION_DISH_TUTORIAL;
  Game game = Game::Level({1, 15, 1}, Save{}.With([] { Prefs::DeleteKey(kLearnt); }));
  ASSERT_TRUE(game.WaitFor([] { return GameSetting::isStartGame; }, 20));
  const Ref<Node> bar = game.Get("imgBar").node;
  const float tucked = bar->position.x;
  game.Tap("btnBar").Wait(1);
  EXPECT_EQ(bar->position.x, tucked) << "the button waits for a first peek";
  game.Tap("peek").Wait(1);
  EXPECT_EQ(bar->position.x, tucked) << "a tap is no peek";
  EXPECT_FALSE(Prefs::HasKey(kLearnt));

  const Vec2 handle = (game.Get("peek").rect.min + game.Get("peek").rect.max) / 2.0f;
  // A drag that ends where it began is a hold, here of 1.2 seconds; the position is read straight
  // after it, before the bar has slid back.
  game.Drag(handle, handle, 1.2f);
  EXPECT_GT(bar->position.x, tucked);
  EXPECT_EQ(Prefs::GetInt(kLearnt), 1);
  game.Wait(1);
  EXPECT_FLOAT_EQ(bar->position.x, tucked) << "back as the hold ends";

  game.Tap("btnBar").Wait(1);
  EXPECT_GT(bar->position.x, tucked);
  // No tap sends the bar back: it is out 1 second after the tap and must be tucked again by 3.5.
  game.Wait(2.5f);
  EXPECT_FLOAT_EQ(bar->position.x, tucked);
}

}  // namespace
}  // namespace game
