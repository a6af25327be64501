/*
 * Covers the tutorials shown on the map, outside a level. A test launches a game with one
 * tutorial's flag cleared and the player placed at a suitable level, then the tutorial starts by
 * itself, after a tap on the level, or through InitStep. The bot follows it, and the checks look
 * at the flag, the goods gained and whether the map still answers taps. Several tests make a
 * tutorial fail or cut it short, since it must then let go of the screen.
 */
#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/tutorials/MoreTutorialBase.h"
#include "game/tutorials/overlay/Landmark.h"
#include "tests/support/game/Game.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using namespace GameSetting;
using tools::FollowTutorials;
using tools::IsBeingTaught;

DataManager& Data() { return DataManager::GetInstance(); }

TEST(TutorialsOnTheMap, QuittingWhileAGiftFliesNeitherLosesItNorDoublesIt) {
  for (const auto& [level, number] : {std::pair{7, 10}, std::pair{9, 1}}) {
    const BOOST_TYPE boost = BoostOfNumber(number);
    // Declared outside the inner block so that it outlives the first game: the second launch reads
    // what the first one saved.
    const Files::TemporaryFolder folder;
    const Game::Options options{.launch = {.dataFolder = folder.Path()}};
    {
      Game game{Save{}.AtLevel(level).With([&] {
                  SetTutorial(fmt::format("TUTORIAL_BOOST_{}", number), 0);
                  Data().GetDataCurrency().SetBooster(boost, 0);
                }),
                options};
      ASSERT_TRUE(game.WaitFor(IsBeingTaught, 15));
      FollowTutorials(game, 0);
      // The first game ends with the block, 0.2 seconds after the tap that claims the gift.
      game.Tap(*tools::AskedSpot()).Wait(0.2f);
    }
    Game game{Save{}, options};
    // The result is not asserted, as the lesson may or may not come back after the restart. Either
    // way the count must be 3: starting from 0, a lost gift would leave 0 and a doubled one 6.
    game.WaitFor(IsBeingTaught, 15);
    FollowTutorials(game);
    EXPECT_EQ(Data().GetDataCurrency().GetBooster(boost), 3) << "boost " << number;
  }
}

TEST(TutorialsOnTheMap, TheUpgradeTutorialEndsWhenNothingCanBeBoughtOrPaidFor) {
  for (const bool isFullyUpgraded : {true, false}) {
    Game game{Save{}.AtLevel(3).With([&] {
      SetTutorial("TUTORIAL_UPGRADE", 0);
      Data().GetDataWorld(1).Coins() = 0;
      // The flag is part of the loop's condition, so without it no item is touched; with it items
      // 1 to 9 are all set to 3.
      for (int item = 1; isFullyUpgraded && item <= 9; ++item)
        Data().SetItemUpgradeData(1, item, 3);
    })};
    game.Until("Level3", 15).Wait(3).Tap("Level3");
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 5));
    // With nothing left to upgrade the lesson ends after one step; with items to buy but no coins
    // it goes on for three.
    EXPECT_EQ(FollowTutorials(game), isFullyUpgraded ? 1 : 3);
    EXPECT_TRUE(HasTutorial("TUTORIAL_UPGRADE"));
    EXPECT_TRUE(game.Wait(1).Get(isFullyUpgraded ? "btnClose" : "btnPay").IsTappable());
  }
}

TEST(TutorialsOnTheMap, OneWhoseTargetNeverShowsLetsGoAndIsNotOfferedAgain) {
  Game game{Save{}.AtLevel(6).With([] { SetTutorial("TUTORIAL_LEVEL11", 0); })};
  game.Until("Level6", 15).Wait(3);
  ASSERT_TRUE(MoreTutorialBase::InitStep(TypeMoreTutorial::TutorialLevel11));
  EXPECT_EQ(FollowTutorials(game), 0);
  EXPECT_FALSE(HasTutorial("TUTORIAL_LEVEL11"));
  // Refused although its flag is still unset, so the failed attempt has to be remembered apart
  // from the flag.
  EXPECT_FALSE(MoreTutorialBase::InitStep(TypeMoreTutorial::TutorialLevel11));
  EXPECT_TRUE(game.Tap("Level6").Wait(1).IsShown("btnPlay"));
}

TEST(TutorialsOnTheMap, OneWhoseRowIsMissingOrShortIsReportedAndBlocksNothing) {
  for (const char* rows : {"[]", R"([{"Type": "TutorialLevel2", "StepTutorial": [{}]}])"}) {
    // Mounted before the game is created, so the replaced table is there when the game reads it,
    // and destroyed after the game.
    const Resources::Mount table{{{"tables/MoreTutorialGP.json", rows}}};
    Game game{Save{}.AtLevel(2).With([] { SetTutorial("TUTORIAL_NEXT_LEVEL", 0); }),
              {.offline = true}};
    game.Until("Level2", 15).Wait(3);
    // Exactly one problem is expected, naming the tutorial; a second report would fail the match
    // too.
    EXPECT_THAT(game.TakeProblems(), testing::ElementsAre(testing::HasSubstr("TutorialLevel2")));
    EXPECT_FALSE(HasTutorial("TUTORIAL_NEXT_LEVEL"));
    EXPECT_TRUE(game.Tap("Level2").Wait(1).IsShown("btnPlay"));
  }
}

TEST(TutorialsOnTheMap, TheNewCoinLeadsToTheExchangeOnlyWithinItsHour) {
  for (const int minutesAgo : {5, 90}) {
    Game game{Save{}.AtLevel(1, 1, 2).Pref("WorldMap", 2).With([&] {
      SetTutorial("TUTORIAL_NEW_COIN", 0);
      // The start of the hour is moved back from the present: 5 minutes ago is still within it, 90
      // is past it.
      Data().GetDataWorld(2).FIRSTPLAYMAP2 = WallClock::UtcNow().AddMinutes(-minutesAgo).ToString();
    })};
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 20));
    FollowTutorials(game, 0);
    game.Tap(*tools::AskedSpot()).Wait(1);
    // The first tap is possible in both cases; past the hour it must end the lesson, while within
    // it further steps lead to the exchange.
    EXPECT_EQ(IsBeingTaught(), minutesAgo < 60);
    FollowTutorials(game);
    EXPECT_EQ(game.Wait(1).IsShown("ExchanceCoinShop"), minutesAgo < 60);
  }
}

/// Titles and counters stay readable, and the guide never stands on what she points at.
TEST(TutorialsOnTheMap, TheGuideKeepsOffTheTitleTheCountersAndTheTarget) {
  const auto lessons = {
      std::pair{"TUTORIAL_NEXT_LEVEL", 2},
      std::pair{"TUTORIAL_UPGRADE", 3},
  };
  for (const Vec2 size : kWindowShapes) {
    for (const auto& [lesson, level] : lessons) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", lesson, size.x, size.y));
      Game game{Save{}.AtLevel(level).With([&] {
                  SetTutorial(lesson, 0);
                  Data().GetDataWorld(1).Coins() = 400;
                }),
                {.size = size}};
      const std::string stage = fmt::format("Level{}", level);
      game.Until(stage, 15).Wait(3);
      // The upgrade lesson starts once its level is tapped, whereas the other one starts on the
      // map unprompted.
      if (level == 3) game.Tap(stage);
      ASSERT_TRUE(game.WaitFor(IsBeingTaught, 5));
      int steps = 0;
      // The limit of 12 keeps a lesson that never ends from looping for ever.
      for (; IsBeingTaught() && steps < 12; ++steps) {
        game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5);
        game.Wait(0.5f);
        SCOPED_TRACE(fmt::format("step {}", steps));
        // Her figure, unless she speaks from out of sight, and her bubble: the corners beside them
        // show the screen through.
        ASSERT_TRUE(game.IsShown("panel/bubble"));
        for (const char* part : {"conversationTutorial/panel/figure", "panel/bubble"}) {
          if (!game.IsShown(part)) continue;
          const Rect guide = game.Get(part).node->WorldRect();
          // A title gives way where a screen leaves her no room, but its middle stays in view.
          for (const Landmark::Area& landmark : Landmark::Areas()) {
            // For a title from x 0 to 200 and y 0 to 40, a bubble starting at x 150 passes, as the
            // centre at 100 stays in view; one covering the centre fails. A landmark that doesn't
            // yield may not be touched at all.
            EXPECT_FALSE(landmark.yields ? guide.Contains(landmark.rect.Centre())
                                         : guide.Overlaps(landmark.rect))
                << part;
          }
          for (const char* marker : {"hole", "hand"}) {
            if (game.IsShown(marker)) {
              EXPECT_FALSE(guide.Overlaps(game.Get(marker).node->WorldRect())) << marker;
            }
          }
        }
        // A step asks either for a tap on its target or for a tap anywhere, so the two prompts may
        // not show together.
        EXPECT_FALSE(game.IsShown("hand") && game.IsShown("tapToContinue"));
        tools::FollowTutorialStep(game);
      }
      // Guards against a lesson that ends at once, which would leave the checks above almost
      // nothing to look at.
      EXPECT_GT(steps, 1);
    }
  }
}

}  // namespace
}  // namespace game
