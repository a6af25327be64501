#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/support/game/Game.h"
#include "tools/drive/Protocol.h"

namespace game {
namespace {

TEST(Drive, AnswersEachCommandWithOneLineOfJson) {
  Game game = Game::Sandbox();
  const std::pair<const char*, const char*> dialogue[] = {
      {"scene", R"({"ok":true,"value":9})"},
      {"get absent", R"({"ok":true,"value":null})"},
      {R"(set name "Ann Lee")", R"({"ok":true,"value":null})"},
      {"get name", R"({"ok":true,"value":"Ann Lee"})"},
      {"wait", R"({"ok":false,"error":"usage: wait SECONDS"})"},
      {"tap nothing", R"({"ok":false,"error":"nothing is not shown"})"},
      {"until nothing 1", R"({"ok":false,"error":"nothing did not show within 1 seconds"})"},
      {"language Klingon", R"({"ok":false,"error":"\"Klingon\" is not a language"})"},
      {"open Prefabs/Nothing", R"({"ok":false,"error":"\"Prefabs/Nothing\" is not a template"})"},
      {"language German", R"({"ok":true,"value":null})"},
      {"open Prefabs/UiPurchaseFail", R"({"ok":true,"value":null})"},
      {"problems", R"({"ok":true,"value":[]})"},
  };
  for (const auto& [command, answer] : dialogue) EXPECT_EQ(Answer(game, command).Dump(), answer);
}

TEST(Drive, OpensAScreenAndTypesIntoItsField) {
  Game game = Game::Sandbox();
  const std::pair<const char*, const char*> dialogue[] = {
      {"open Prefabs/UnlockTest", R"({"ok":true,"value":null})"},
      {"wait 1", R"({"ok":true,"value":null})"},
      {"tap txtKey", R"({"ok":true,"value":null})"},
      {"type Wor", R"({"ok":true,"value":null})"},
      {"key BackSpace", R"({"ok":true,"value":null})"},
      {"type ld Map", R"({"ok":true,"value":null})"},
      {"key Shift", R"({"ok":false,"error":"\"Shift\" is not a key"})"},
  };
  for (const auto& [command, answer] : dialogue) EXPECT_EQ(Answer(game, command).Dump(), answer);
  EXPECT_EQ(game.Text("txtKey/entry"), "Wold Map");
}

TEST(Drive, TheSameSeedAndCommandsGiveTheSameTreeAndPicture) {
  const auto run = [] {
    Game game{{}, {.seed = 7, .size = {640, 360}}};
    game.Wait(12).Tap(Vec2{320, 280}).Wait(0.2f).Shot(Files::DataFolder() / "shot.png");
    return Answer(game, "tree").Dump() + *Files::Read(Files::DataFolder() / "shot.png");
  };
  EXPECT_TRUE(run() == run());
}

// A shot is what a window shows. The drive draws only for shots, and the map's top bar, which slid
// home under the friends screen as the hearts' popup gave way to it, showed only its ticking timer:
// the rest was held where the last picture drawn had it, away.
TEST(Drive, AShotShowsWhatMovedUnderAPopupWhereItCameToRest) {
  OnMap game{Regular().With([] { GameConstan::SetHeart(2); })};
  ASSERT_TRUE(game.WaitFor([] { return DataLoginUtils::SyncUserId() > 0; }, 30));
  APIServerManager::Instance()->LoginByFacebook();  // The friends' list is the network's.
  game.Until("txtNone");
  const auto shot = [&](const char* name) {
    game.Shot(Files::DataFolder() / name);
    return *Files::Read(Files::DataFolder() / name);
  };
  shot("chooser.png");
  Scenes::Find("newName")->GetInChildren<InputField>()->SetText("Maya");
  game.Tap("btnCreate");
  ASSERT_TRUE(game.WaitFor(
      [] { return DataLoginUtils::SyncLoginType == DataLoginUtils::kLoginByFacebook; }, 30));
  game.Wait(2);
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  UIController::InitPopupHeart();
  game.Until("btnFriends").Wait(1);
  shot("hearts.png");
  game.Tap("btnFriends").Until("SocialFriends").Wait(1);
  const std::string first = shot("first.png");
  EXPECT_TRUE(first == shot("second.png"));
}

// A tap on a node is a finger on its middle: with the shop over the map, a map's button was
// reported tapped while the shop's dim took the tap, and a check after it passed on a tap that
// never came. The words on a button are the button's own, and tapping them is tapping it.
TEST(Drive, RefusesATapOnWhatIsCoveredNamingTheCover) {
  OnMap game{Regular(12)};
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  ASSERT_TRUE(Answer(game, "tap btnShop")["ok"].AsBool());
  game.Until("ShopController").Wait(1);
  const Json refused = Answer(game, "tap btnWorlds");
  EXPECT_FALSE(refused["ok"].AsBool());
  EXPECT_THAT(refused["error"].AsString(),
              testing::MatchesRegex("btnWorlds is covered by .*/Shop\\(Clone\\)/.*"));
  EXPECT_FALSE(game.IsShown("WorldMap(Clone)")) << "the refused tap reached the globe";
  // The bar under it has made way for the shop, off the screen's edge.
  EXPECT_EQ(Answer(game, "tap btnMenu").Dump(),
            R"({"ok":false,"error":"btnMenu is off the screen"})");
  EXPECT_TRUE(game.IsShown("ShopController")) << "a refused tap reached the shop";

  game.Tap("Shop(Clone)/btnClose");
  ASSERT_TRUE(Answer(game, "reach btnMenu 20")["ok"].AsBool());  // Past what the shop leaves.
  EXPECT_EQ(Answer(game, "tap btnMenu/caption").Dump(), R"({"ok":true,"value":null})");
  EXPECT_TRUE(game.Until("btnMail", 2).IsShown("btnMail"));
}

// A finger presses what shows of a button: a level's button whose middle is under the side
// column's Gift, and a pack's Buy half scrolled out of the shop's list, were refused as covered.
TEST(Drive, TapsWhatShowsOfAButtonWhoseMiddleIsCovered) {
  OnMap game{Regular(12)};
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  const tools::Shown level = game.Get("Level10");
  ASSERT_TRUE(Input::NodeAt(level.rect.Centre())->IsInside(*game.Get("btnFPE").node))
      << "the level's middle is under the Gift";
  EXPECT_EQ(Answer(game, "tap Level10").Dump(), R"({"ok":true,"value":null})");
  // Level 10 offers its lesson again before its card.
  game.Until("TutorialReplayPopup", 3).Wait(1);
  EXPECT_FALSE(game.IsShown("FirstPurchaseController")) << "the tap went to the Gift";
  game.Tap("TutorialReplayPopup/btnOk").Wait(2);
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1.5f);

  game.Tap("btnShop").Until("ShopController").Wait(1.5f);
  const Vec2 middle = game.Get("tabBundles").rect.Centre();
  game.Drag(middle, middle - Vec2{384, 0}, 0.5f).Wait(1);
  const tools::Shown buy = game.Get("combo5/btnBuy");
  ASSERT_FALSE(buy.IsPressedAt(buy.rect.Centre())) << "its middle is scrolled out of the list";
  EXPECT_EQ(Answer(game, "tap combo5/btnBuy").Dump(), R"({"ok":true,"value":null})");
  game.Until("TestStoreSheet", 3);
  EXPECT_EQ(game.Text("TestStoreSheet/txtTitle"), game.Text("combo5/txtPackName"));
}

// A won level leads back to the map through offers that the game opens by itself; what else
// stands in the way is named, so that a test fails there rather than somewhere later.
TEST(Drive, ReachesTheMapPastWhatOpensByItselfAndNamesAnythingElse) {
  Game game = Game::Level({1, 11, 3});
  for (const char* line : {"cook", "until btnTaptpContinue 30", "wait 4", "tap btnTaptpContinue"}) {
    ASSERT_TRUE(Answer(game, line)["ok"].AsBool()) << line;
  }
  const Json reached = Answer(game, "reach LevelMap 60");
  ASSERT_TRUE(reached["ok"].AsBool()) << reached.Dump();
  EXPECT_THAT(reached["value"].Dump(), testing::HasSubstr("WelcomePack"));
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_FALSE(game.IsShown("WelcomePack") || game.IsShown("_objLevelScreen"));

  ASSERT_TRUE(Answer(game, "open Prefabs/PopupHeart")["ok"].AsBool());
  EXPECT_EQ(Answer(game, "reach LevelMap 10").Dump(),
            R"({"ok":false,"error":"PopupHeart stands in the way of LevelMap, and is none of what )"
            R"(the game opens by itself"})");
  EXPECT_EQ(Answer(game, "reach nothing 2").Dump(),
            R"({"ok":false,"error":"nothing has not come in 2 seconds: PopupHeart stands over )"
            R"(the scene"})");
}

// The pass's first lesson ends by opening its help over the pass, and the gate that a player comes
// to with keys still to find opens its notice: reach stood at both until it ran out of time, and
// said only that. A player puts the help away, then the pass, and closes the notice; what still
// stands in the way is named.
TEST(Drive, ReachesPastThePassesHelpAndTheGatesNoticeAndNamesWhatCoversTheWay) {
  {
    OnMap game{Regular(20)};
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    game.Tap("btnSSP").Wait(1.5f);
    const Json reached = Answer(game, "reach LevelMap 30");
    ASSERT_TRUE(reached["ok"].AsBool()) << reached.Dump();
    EXPECT_THAT(reached["value"].Dump(),
                testing::HasSubstr(R"("tutorial TutorialSSP","HowDoesItWork","SeasonPass")"));
    EXPECT_FALSE(game.IsShown("SeasonPassControl"));

    // The pass's own purchase panel, which only a tap opens, is no such thing: it is named.
    game.Tap("btnSSP").Until("SeasonPassControl").Wait(2).Tap("btn2").Wait(1);
    const Json stopped = Answer(game, "reach LevelMap 5");
    EXPECT_FALSE(stopped["ok"].AsBool());
    EXPECT_THAT(
        stopped["error"].AsString(),
        testing::MatchesRegex("LevelMap has not come in 5 seconds: SeasonPass's btnClose is "
                              "covered by .*/IAPSeasonPass/.*"));
  }
  {
    Game game = Game::Level({1, 10, 1}, Save{}.With([] {
      GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_COLLECT_KEY, 1);  // Replays were taught.
    }));
    for (const char* line :
         {"cook", "until btnTaptpContinue 30", "wait 4", "tap btnTaptpContinue"}) {
      ASSERT_TRUE(Answer(game, line)["ok"].AsBool()) << line;
    }
    const Json reached = Answer(game, "reach LevelMap 60");
    ASSERT_TRUE(reached["ok"].AsBool()) << reached.Dump();
    EXPECT_THAT(reached["value"].Dump(), testing::HasSubstr("FindKey"));
  }
}

}  // namespace
}  // namespace game
