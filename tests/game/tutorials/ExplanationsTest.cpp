#include <gtest/gtest.h>

#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/tables/ConnectDB.h"
#include "game/tutorials/popups/UIInstructionHandle.h"
#include "game/ui/popup/TipText.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

TEST(Help, OpensFromTheSettingsAndShowsOnePageAtATime) {
  Game game = Game::Sandbox();
  ConnectDB::LoadCoinCombo();
  game.Open("Prefabs/Setting");
  EXPECT_TRUE(game.Tap("btnHelp").Wait(1).IsShown("cookingPage"));
  for (const auto* tab : {"tab1", "tab3", "tab4", "tab5", "tab2"}) game.Tap(tab).Wait(0.2f);
  EXPECT_FALSE(game.IsShown("cookingPage"));
  EXPECT_EQ(game.Text("combo8"), fmt::format("+{}", GameSetting::CoinCombo[8]));
  EXPECT_FALSE(game.Tap("btnClose").Wait(0.5f).IsShown("Help"));
}

TEST(HowDoesItWork, StartsAfreshAfterBeingClosedMidway) {
  Game game = Game::Sandbox();
  Node& panel = game.Open("Help/HowDoesItWork");
  const Node& lastPicture = panel.Child(3);
  game.Wait(0.6f).Tap("btnTaptocontinue");
  EXPECT_FALSE(panel.IsActive());
  panel.SetActive(true);
  game.Wait(1);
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
  EXPECT_LT(game.Wait(0.5f).Get("txtMsg").node->position.x, 0);
  EXPECT_FALSE(game.Wait(1).IsShown("TipText"));
  EXPECT_EQ(ends, 1);
}

TEST(TutorialReplayPopup, CountsAsSeenAsSoonAsItShows) {
  Game game = Game::Sandbox();
  game.Open("Prefabs/TutorialReplayPopup");
  EXPECT_TRUE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_REPLAY));
  EXPECT_FALSE(game.Wait(8).Tap("btnOk").IsShown("TutorialReplayPopup"));
}

TEST(InstructionBar, ItsButtonWorksAfterAPeekAndTheBarReturnsByItself) {
  Game game = Game::Sandbox();
  game.Open("UI/Gameplay/Instruction");
  const Ref<Node> bar = game.Get("imgBar").node;
  const float tucked = bar->position.x;
  game.Tap("btnBar").Wait(1);
  EXPECT_EQ(bar->position.x, tucked);

  const Vec2 handle = (game.Get("peek").rect.min + game.Get("peek").rect.max) / 2.0f;
  game.Drag(handle, handle, 1.2f);
  EXPECT_GT(bar->position.x, tucked);
  game.Wait(1).Tap("btnBar").Wait(1);
  EXPECT_GT(bar->position.x, tucked);
  game.Wait(2.5f);
  EXPECT_FLOAT_EQ(bar->position.x, tucked);
}

}  // namespace
}  // namespace game
