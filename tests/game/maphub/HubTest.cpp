/*
 * Plays the map's side menu, welcome gift, daily tasks, tutorials and cupcake collector through
 * taps and a set clock, and checks what is shown against what is stored. Tests of a restart run
 * one game in an inner scope, so that it is gone before the next starts on the same data folder.
 * The later game gets an empty save, and so goes on from what the earlier one left there.
 */
#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/entry/MapTutorials.h"
#include "game/tutorials/MoreTutorialBase.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"
#include "tools/drive/Cream.h"

namespace game {
namespace {

int Cupcakes() { return OnMap::Currency().GetBooster(BoostOf(REWARD_TYPE::Cupcake)); }

TEST(SideMenu, OffersOnlyWhatExistsAndIsUnlocked) {
  OnMap game{Regular(6)};
  EXPECT_EQ(game.Text("txtKey"), "5/90");
  EXPECT_FALSE(game.IsShown("btnCupcake"));
  EXPECT_FALSE(game.IsShown("btnExChange"));
  // The expectation follows whether the shop screen exists, so the test holds with it or without
  // it.
  EXPECT_EQ(game.IsShown("btnShop"), UIController::kShop.Exists());
}

TEST(SideMenu, TheMenuOpensATrayOfTheLessUsedScreens) {
  OnMap game{Regular(6)};
  EXPECT_EQ(game.Text("btnMenu/face/Image/caption"), "Menu");
  game.Tap("btnMenu").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("tray"));
  EXPECT_TRUE(game.IsShown("btnSetting"));
  game.Tap("btnAchievement").Wait(1.5f);
  EXPECT_TRUE(game.IsShown("AchievementControl"));
  EXPECT_FALSE(game.IsShown("tray"));
}

TEST(SideMenu, BecomesAMenuAgainOnceASecondScreenExists) {
  // An empty node is enough of a template for the backpack to count as existing. The mount is
  // declared before the game so that it outlives it, as locals are destroyed in reverse order.
  const Resources::Mount backpack{{{"templates/Prefabs/Backpack.xml", "<Node/>"}}};
  OnMap game{Regular(6)};
  EXPECT_EQ(game.Text("btnMenu/face/Image/caption"), "Menu");

  game.Tap("btnMenu").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("btnBackpack"));
  game.Tap("btnSetting").Wait(1);
  EXPECT_TRUE(game.IsShown("SettingControler"));
  EXPECT_FALSE(game.IsShown("tray"));
}

// Logged out while a level's card had the menu away, the Connect button came back with its note,
// which stood half off the screen where the menu had gone.
TEST(SideMenu, TheConnectNoteStaysAwayWithTheMenuThoughTheButtonCameBackMeanwhile) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    OnMap game{Regular(6).With(
                   [] { DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByFacebook); }),
               {.size = window}};
    ASSERT_FALSE(game.IsShown("btnConnectFB"));
    // The card may have opened by itself with the map, so the level is tapped only when it has
    // not.
    if (!game.IsShown("LevelScreen")) game.Tap("Level6").Until("LevelScreen", 5);
    game.Wait(1);
    // Logging out makes the Connect button due again while the card still keeps the menu away. Its
    // note has to wait until the card closes.
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
    game.Wait(2);  // The menu looks again each second at which buttons to show.
    EXPECT_FALSE(game.IsShown("PanelFB/content"));
    EXPECT_THAT(tools::BubblesCut(), testing::IsEmpty());
    game.Tap("btnClose").Wait(1.5f);
    EXPECT_TRUE(game.IsShown("PanelFB/content"));
    EXPECT_THAT(tools::BubblesCut(), testing::IsEmpty());
  }
}

TEST(WelcomeBackGift, ComesAfterFourDaysAndNotAgainAfterQuittingOnIt) {
  // The first visit is exactly four days before noon on 10 January, and the second falls a minute
  // short of that. A time that cannot be read earns no gift.
  for (const auto& [lastVisit, due] : {std::pair{"2030/01/06 12:00:00", true},
                                       {"2030/01/06 12:01:00", false},
                                       {"not a time", false}}) {
    SCOPED_TRACE(lastVisit);
    const Files::TemporaryFolder data;
    const Game::Options options{.launch = {.dataFolder = data.Path()}};
    // Sums unlike amounts, since just a rise matters: a gift of coins, gems, boosters or minutes
    // of infinite hearts each raises it.
    const auto wealth = [] {
      return GameConstan::GetCoin() + GameConstan::GetGem() + OnMap::Currency().TotalBoost() +
             InfiniteHeartMinutes();
    };
    int before = 0, after = 0;
    {
      // The wealth before is taken while the save is being prepared, because the gift is already
      // paid by the time its popup shows. Quitting on the popup therefore loses nothing, and the
      // second run must not pay again.
      OnMap game{Regular().Pref("TIMEWELCOMEBACK_1", lastVisit).With([&] { before = wealth(); }),
                 options};
      EXPECT_EQ(game.IsShown("WelcomeBack"), due);
      after = wealth();
      EXPECT_EQ(after > before, due);
    }
    OnMap game{{}, options};
    EXPECT_FALSE(game.IsShown("WelcomeBack"));
    EXPECT_EQ(wealth(), after);
  }
}

TEST(DailyTasks, KeepTheirScoresForTheDayAndStartAfreshInTheNewYear) {
  const Files::TemporaryFolder data;
  const auto at = [&](const char* now) {
    return Game::Options{.launch = {.dataFolder = data.Path()}, .now = now};
  };
  int task = 0;
  {
    const OnMap game{Regular(), at("2030/12/31 10:00:00")};
    ASSERT_EQ(GameSetting::LstDailyObj.size(), 8);
    EXPECT_FALSE(DailyTaskDay::HasClaim());
    task = GameSetting::LstDailyObj.front().idTask;
    // A score this large leaves a reward to claim, which must still be there at 23:00 the same
    // day.
    GameSetting::AddScoreDailyTask(task, 100'000);
    Prefs::SetInt("FREE_SPIN_QUANTITY", 1);
  }
  {
    const OnMap game{{}, at("2030/12/31 23:00:00")};
    EXPECT_TRUE(DailyTaskDay::HasClaim());
  }
  // Two minutes into the evening's end would not do: from 31 December to 1 January the day and
  // month numbers fall, so the change of day has to be noticed with the year taken into account.
  const OnMap game{{}, at("2031/01/01 00:01:00")};
  EXPECT_EQ(GameSetting::GetScoreDailyTask(task), 0);
  EXPECT_FALSE(Prefs::HasKey("FREE_SPIN_QUANTITY"));
  EXPECT_EQ(Prefs::GetString("COUNT_TIME_DAILYTASK_1"), "2031/01/01 23:59:59");
}

TEST(MapTutorials, AreDueAtTheirLevelUntilDone) {
  struct Case {
    int world, level;
    const char* flag;
    TypeMoreTutorial due;
  };
  using enum TypeMoreTutorial;
  for (const auto& [world, level, flag, due] : {Case{1, 2, "TUTORIAL_NEXT_LEVEL", TutorialLevel2},
                                                {1, 7, "TUTORIAL_BOOST_10", TutorialCupcake},
                                                {2, 1, "TUTORIAL_NEW_COIN", TutorialNewCoin}}) {
    const Game game = Game::Sandbox(Save{}.AtLevel(level, 1, world));
    GameSetting::SetTutorial(flag, 0);
    EXPECT_EQ(MapTutorials::Due(), due);
    GameSetting::SetTutorial(flag);
    // Another tutorial may be due once this one is done, so the check is just that this one no
    // longer is.
    EXPECT_NE(MapTutorials::Due(), due);
  }
}

TEST(CupcakeCollector, GivesABatchAndSellsTheTimeLeftToTheNext) {
  OnMap game{Holding(5, 7)};
  const int before = Cupcakes();
  game.Tap("btnCupcake").Wait(1).Tap("btnClaim");
  game.TakeReward();
  EXPECT_EQ(Cupcakes(), before + 2);

  game.Tap("btnCupcake").Wait(1);
  // Finishing at once costs 8 gems and the player holds 7, so the tap opens the shop and gives no
  // batch.
  EXPECT_EQ(game.Text("btnFinish/txtPrice"), "8");
  EXPECT_FALSE(game.Tap("btnFinish").IsShown("btnClaim"));
  game.Until("ShopAI").Wait(1).Tap("btnClose").Wait(1);  // The packs for the missing gem.
  // The price falls as the wait runs down: 61 minutes later finishing takes 4 of the 7 gems,
  // leaving 3, and the second batch of 2 brings the cupcakes to 4 more than at the start.
  game.Skip(61).Wait(3).Tap("btnFinish").Tap("btnClaim");
  EXPECT_EQ(GameConstan::GetGem(), 3);
  EXPECT_EQ(Cupcakes(), before + 4);
}

}  // namespace
}  // namespace game
