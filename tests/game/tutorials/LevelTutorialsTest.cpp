/*
 * Plays the tutorials that run inside a level and checks what they leave behind. A test clears a
 * tutorial's flag in the save, starts the level, waits until something is being taught and lets
 * FollowTutorials carry out the steps, all of them or up to a given number. Afterwards it looks at
 * the flag, the boosts owned and whether the level is still held, and in some tests has the bot
 * cook on to a win. Level condition, scripts and holds are global state, so they are set in the
 * save's With step, as part of starting the level.
 */
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/TutorialScript.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/tutorials/MoreTutorialBase.h"
#include "tests/support/game/Game.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using namespace GameSetting;
using tools::AskedSpot;
using tools::FollowTutorials;
using tools::IsBeingTaught;

// The flag is captured by copy, because the lambda is kept in the returned Save and runs after
// this call's parameter is gone.
Save Forget(std::string flag) {
  return Save{}.With([=] { SetTutorial(flag, 0); });
}

int Owned(BOOST_TYPE boost) {
  return DataManager::GetInstance().GetDataCurrency().GetBooster(boost);
}

// True if a single hold remains: a tutorial must release all of these when it ends, or play stays
// blocked after it.
bool IsAnythingHeld(Game& game) {
  return TutorialManage::isTutorial || TutorialManage::TutorialBurn ||
         TutorialManage::pauseTimeWaitCus || TutorialManage::DontMoveCus ||
         game.IsShown("panelBlock");
}

TEST(LevelTutorials, TheHandIsOnWhatItAsksForAtEveryWindowShape) {
  for (const Vec2 size : kWindowShapes) {
    Game game{Save{}, {.size = size}};
    std::vector<std::string> touched;
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 30));
    while (IsBeingTaught()) {
      FollowTutorials(game, 0);
      // Each step adds the name whose rect holds the asked spot, so the list grows in step order.
      // Two names under one spot would both be added and upset the expected sequence.
      for (const char* name : {"dough", "pan1", "plate1", "juicer", "socola"}) {
        if (game.IsShown("ObjectTut/hand") && game.Get(name).rect.Contains(*AskedSpot())) {
          touched.emplace_back(name);
        }
      }
      FollowTutorials(game, 1);
    }
    EXPECT_THAT(touched, testing::ElementsAre("dough", "pan1", "plate1", "juicer", "dough", "pan1",
                                              "socola", "plate1"));
    EXPECT_TRUE(HasTutorial("Tutorial11"));
    EXPECT_FALSE(IsAnythingHeld(game));
  }
}

// This is what breaks when a stage's first orders or its condition change under a script.
TEST(LevelTutorials, EveryScriptServesItsGuestsAndLeavesALevelThatCanBeWon) {
  // Level of the first world, then the value Current_Dishes must have when its script ends.
  const std::pair<int, int> kDishesServed[] = {{1, 3}, {2, 1}, {3, 1}, {5, 1}, {7, 0}};
  for (const auto& [level, dishes] : kDishesServed) {
    SCOPED_TRACE(level);
    const std::string flag = LevelTutorialKey(1, level);
    Game game = Game::Level({1, level, 1}, Forget(flag));
    EXPECT_EQ(Condition_Level, kConditionNone);
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 10));
    FollowTutorials(game);
    EXPECT_TRUE(HasTutorial(flag));
    EXPECT_EQ(Current_Dishes, dishes);
    EXPECT_EQ(Owned(BOOST_TYPE::BOOST10), level == 7 ? 2 : 0);
    // The bot carries on from the state the script left, so a script that spoils the level shows
    // up here as a loss.
    EXPECT_TRUE(tools::Cook(game).won);
  }
}

TEST(LevelTutorials, TheScriptsOfTheLaterBoostsUseOneOnAFullHouse) {
  const std::pair<StageId, int> kBoostTaught[] = {{{1, 35, 1}, 5}, {{2, 14, 1}, 4}};
  for (const auto& [stage, number] : kBoostTaught) {
    const std::string flag = LevelTutorialKey(stage.world, stage.level);
    const BOOST_TYPE boost = BoostOfNumber(number);
    SCOPED_TRACE(flag);
    // This With adds to the one in Forget: the flag is cleared and three of the boost are given
    // before the level starts.
    Game game = Game::Level(stage, Forget(flag).With([&] {
      DataManager::GetInstance().GetDataCurrency().SetBooster(boost, 3);
    }));
    EXPECT_EQ(Condition_Level, kConditionNone);
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 10));
    EXPECT_EQ(FollowTutorials(game), 2);
    EXPECT_TRUE(HasTutorial(flag));
    // Three were given and the script uses one, which leaves 2.
    EXPECT_EQ(Owned(boost), 2);
    EXPECT_FALSE(IsAnythingHeld(game));
    EXPECT_TRUE(tools::Cook(game).won);
  }
}

TEST(LevelTutorials, AFaultyScriptLetsGoWithoutItsFlag) {
  const std::vector<StepTutorialLevel> kFaulty[] = {
      {},
      {{.ClickBlur = 1}},               // Nothing finishes it.
      {{.isFinish = 1, .idClick = 3}},  // No tap ends the step.
      {{.isFinish = 1, .ShowCircle = 1, .PosTarget1 = 36, .clickTarget = 1, .idClick = 1}},
  };
  for (const auto& steps : kFaulty) {
    Game game = Game::Level({1, 2, 1}, Forget("Tutorial12").With([&] {
      // Key 2 is the level being started, so the faulty steps stand in for the script behind
      // Tutorial12.
      myDeserializedCla.stepTuts = {{2, steps}};
    }));
    // Waits for the level and not for a lesson, since an empty script may never count as teaching.
    ASSERT_TRUE(game.WaitFor([] { return isStartGame; }, 10));
    FollowTutorials(game);
    EXPECT_FALSE(IsAnythingHeld(game));
    EXPECT_FALSE(HasTutorial("Tutorial12"));
    // With the flag still unset, a further LoadTutorials must not start a lesson either.
    LoadTutorials();
    EXPECT_FALSE(IsBeingTaught());
  }
}

TEST(LevelTutorials, TwoBurnsTeachOnceAndAnotherTutorialWaitsItsTurn) {
  Game game =
      Game::Level({1, 2, 1}, Forget("Tutorial_burn").With([] { SetTutorial("TUTORIAL_TIPS", 0); }));
  ASSERT_TRUE(game.WaitFor([] { return isStartGame; }, 10));
  game.Tap("dough").Tap("dough");
  ASSERT_TRUE(game.WaitFor(IsBeingTaught, 40));
  // Asking again for the burn lesson while it runs is accepted, yet it must not be taught twice;
  // the tips lesson asked for next has to wait behind it.
  EXPECT_TRUE(MoreTutorialBase::InitStep(TypeMoreTutorial::TutorialBurn));
  EXPECT_TRUE(MoreTutorialBase::InitStep(TypeMoreTutorial::TutorialTips));
  game.Wait(30);
  EXPECT_FALSE(TutorialManage::DontMoveCus);

  game.Tap(*AskedSpot()).Wait(1);  // One slow tap throws nothing away.
  EXPECT_FALSE(HasTutorial("Tutorial_burn"));
  FollowTutorials(game, 2);
  EXPECT_TRUE(HasTutorial("Tutorial_burn"));
  // A moment for the waiting lesson to start, so that the one step counted next belongs to it.
  game.Wait(0.1f);
  EXPECT_EQ(FollowTutorials(game), 1);
  EXPECT_TRUE(HasTutorial("TUTORIAL_TIPS"));
  EXPECT_FALSE(IsAnythingHeld(game));
}

TEST(LevelTutorials, TheFirstOfferOfEachKindIsTakenWithAnOwnedBoost) {
  struct Case {
    int level;
    int condition;
    const char* flag;
    BOOST_TYPE boost;
  };
  // Level 2 appears twice: its condition, set below, decides whether guests or the third kind of
  // offer is taught.
  for (const Case& each : {Case{2, kConditionNone, "Tutorial_need_cus", BOOST_TYPE::BOOST7},
                           Case{3, kConditionNone, "Tutorial_need_time", BOOST_TYPE::BOOST8},
                           Case{2, kConditionNoLeave, "Tutorial_need_sc", BOOST_TYPE::BOOST9}}) {
    SCOPED_TRACE(each.flag);
    Game game = Game::Level({1, each.level, 1},
                            Forget(each.flag).With([&] { Condition_Level = each.condition; }));
    // Nothing is tapped before this, so the level must run down by itself until its offer appears,
    // hence the long limit.
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 300));
    FollowTutorials(game);
    game.Wait(2);
    EXPECT_TRUE(HasTutorial(each.flag));
    EXPECT_EQ(Owned(each.boost), 2);
    EXPECT_FALSE(isOnPause);
    EXPECT_FALSE(IsAnythingHeld(game));
  }
}

// The frame that the lesson draws around the offer's button stands out past the button, and once
// covered the last line of the first level's "Invite 3 more guests and get closer to your goal!".
TEST(LevelTutorials, TheFrameAroundAnOffersButtonLeavesItsWordsClear) {
  struct Case {
    int level;
    int condition;
    const char* flag;
  };
  for (const Case& each :
       {Case{2, kConditionNone, "Tutorial_need_cus"}, Case{3, kConditionNone, "Tutorial_need_time"},
        Case{2, kConditionNoLeave, "Tutorial_need_sc"}}) {
    SCOPED_TRACE(each.flag);
    Game game = Game::Level({1, each.level, 1},
                            Forget(each.flag).With([&] { Condition_Level = each.condition; }));
    ASSERT_TRUE(game.WaitFor(IsBeingTaught, 300));
    // Both nodes must be shown before their rects are read, and the overlap with btnOK rules out a
    // frame drawn around something else.
    auto framesTheButton = [&] {
      return game.IsShown("txtContent") && game.IsShown("buttonFrame") &&
             game.Get("buttonFrame").rect.Overlaps(game.Get("btnOK").rect);
    };
    // Each step before the button's is followed; the button's frame is waited for, not tapped.
    for (int step = 0; step < 3 && !game.WaitFor(framesTheButton, 3); ++step) {
      FollowTutorials(game, 1);
    }
    // After a third step the loop stops without waiting again, so the condition is evaluated once
    // more here; it also guards the rects read below.
    ASSERT_TRUE(framesTheButton());
    EXPECT_FALSE(game.Get("buttonFrame").rect.Overlaps(game.Get("txtContent").rect));
  }
}

}  // namespace
}  // namespace game
