// The ways into and out of a level, from the map and back to it.

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tutorials.h"
#include "game/map/ManageLevel.h"
#include "tests/game/level/LevelTest.h"
#include "tests/journeys/ToALevel.h"

namespace game::level_test {
namespace {

using namespace journeys;

DataManager& Data() { return DataManager::GetInstance(); }

/// A player at that level, whom no lesson on the map holds up, and who has bought what the
/// restaurants offer between levels.
Save Veteran(int level, int world = 1) {
  return Save{}.AtLevel(level, 1, world).With([] {
    using namespace PlayerPrefKey;
    // Lessons count as taught once they are set here, so none of the three holds up the walk from
    // the map to a level.
    for (const char* lesson : {TUTORIAL_COLLECT_KEY, TUTORIAL_REPLAY, "TUTORIAL_FIRST_CARD"}) {
      SetTutorial(lesson);
    }
    // Each offer is stored per restaurant under its own name, an underscore and the restaurant's
    // number, with "OK" for bought. The loop begins at the second restaurant.
    for (int restaurant = 2; restaurant <= 7; ++restaurant) {
      for (const char* offer : {BUY_STARTER_PACK, BUY_SPECIAL_OFFER, BUY_MEGA_PACK}) {
        Prefs::SetString(fmt::format("{}_{}", offer, restaurant), "OK");
      }
    }
  });
}

bool MusicPlays() { return std::ranges::count(Audio::Audible(), "Sounds/FV_Map_50Volume") > 0; }

// One game goes through a quit, a loss and a win in turn, and the music is checked after each
// return, so the endings also follow on from one another.
TEST(LevelJourney, TheMapHasItsMusicHoweverTheLevelEnded) {
  Game game{Veteran(8)};
  Choose(game, 8);
  Start(game);
  for (const char* button : {"ButtonPause", "btnQuit", "btnYes"}) Press(game, button);
  Choose(game, 8);
  EXPECT_TRUE(MusicPlays()) << "after a quit";
  Start(game);
  // Ends the running level as a loss at once, with no need to wait for guests to leave.
  GameManage::Instance->TestButton(2);
  Press(game, "btnClose");
  Choose(game, 8);
  EXPECT_TRUE(MusicPlays()) << "after a loss";
  Start(game);
  WinAndContinue(game);
  AwaitMap(game);
  EXPECT_TRUE(MusicPlays()) << "after a win";
}

TEST(LevelJourney, AWinCountsForItsTasksAndAchievements) {
  Game game = Play({.goal = kGoalLikes, .limit = 2});
  ASSERT_TRUE(tools::Cook(game).won);
  game.Until("GameWin");
  // These are the ids of the day's tasks; the number paired with each below is the score that this
  // one win must bring.
  constexpr int kCalmGuests = 13, kDishes = 14, kLikes = 22, kNoBurn = 8, kWins = 28;
  for (const auto& [task, score] :
       {std::pair{kCalmGuests, 2}, {kDishes, 3}, {kLikes, 2}, {kNoBurn, 1}, {kWins, 1}}) {
    EXPECT_EQ(GetScoreDailyTask(task), score) << task;
  }
  // Achievements are numbered apart from the tasks: likes are task 22 above but achievement 2
  // here.
  constexpr int kLiked = 2, kGuests = 3, kServed = 24, kDonutShopWins = 10;
  for (const auto& [id, score] :
       {std::pair{kLiked, 2}, {kGuests, 2}, {kServed, 3}, {kDonutShopWins, 1}}) {
    EXPECT_EQ(Data().GetDataAchievement().GetScoreAchiment(id), score) << id;
  }
}

TEST(LevelJourney, EachOfferHasTwoFreeVideosADay) {
  // A boost's number, and the change to the running level that makes the game offer it.
  struct Offer {
    int boost;
    Action provoke;
  };
  const Offer offers[] = {
      {7, [] { Mode_Level = 0, CUS_NUM = GameManage::Instance->CusNum_Level = 1; }},
      {8, [] { Mode_Level = kModeTimed, CUS_NUM = 1; }},
      {9, [] { Condition_Level = kConditionNoLeave; }},
  };
  for (const auto& [boost, provoke] : offers) {
    SCOPED_TRACE(boost);
    Game game{Veteran(8)};
    Choose(game, 8);
    Start(game);
    // With none in stock at the start, the zero expected at the end shows that a boost won by a
    // video is not left over in the stock.
    Data().GetDataCurrency().SetBooster(BoostOfNumber(boost), 0);
    // This must come before provoke: boost 9 sets kConditionNoLeave there, and a later reset would
    // wipe it out.
    Condition_Level = kConditionNone;
    TIME_CUS = 2;
    provoke();
    const int gems = GameConstan::GetGem();
    for (int video = 0; video < 2; ++video) {
      Press(game, "btnWatch", 90);
      game.Until("AdClip");
      // The level is paused around the clip. Going on before it runs again would touch the flags
      // below too early.
      ASSERT_TRUE(game.WaitFor([] { return !isOnPause; }, 10));
      // Clearing both flags lets the same level make its offer again, so one game reaches both
      // videos and the offer after them.
      isUsedChanceBoost = isShowChane = false;
    }
    // The third offer has only its price: both free videos are used up, and they cost no gems.
    game.Until("btnBuy1", 90);
    EXPECT_FALSE(game.IsShown("btnWatch"));
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(Data().GetDataCurrency().GetBooster(BoostOfNumber(boost)), 0);
  }
}

TEST(LevelJourney, TheKitchenTakesTapsAgainAfterTheSecondChance) {
  Game game = Play({.target = 2, .condition = kConditionNoBurn, .patience = 90});
  // The dough must not be tapped before the level has started.
  game.WaitFor([] { return isStartGame; }, 10);
  Press(game, "dough");
  // Nothing takes the dough off, so it burns, which breaks the level's condition and brings up the
  // second chance.
  Press(game, "UIChanceHandle", 60);
  Press(game, "btnOK");
  EXPECT_TRUE(tools::Cook(game).won);
}

TEST(LevelJourney, TheRatePromptAndTheInterstitialEachComeAtTheirWinAndLeadToTheMap) {
  Game game{Veteran(14).With([] { Settings::Override("Interstitials", "on"); })};
  Settings::Override("StoreUrl", "https://mellowbrook.example/get");
  Choose(game, 14);
  Start(game);
  Type_Level = kGoalDishes;
  // The prompt is one win short and the interstitial has its full count, so both fall due at this
  // win. The prompt goes first, and the clip has to wait for the next win.
  _showRate = Rate_Num - 1;
  MaxAdsEndgameTemp = Ads_Num;
  WinAndContinue(game);
  Press(game, "btnNoThanks");
  EXPECT_FALSE(game.IsShown("AdClip"));

  Choose(game, 14);
  Start(game);
  Type_Level = kGoalDishes;
  WinAndContinue(game);
  game.Until("AdClip").Wait(6);
  AwaitMap(game);
  // Showing the clip starts its count again from zero.
  EXPECT_EQ(MaxAdsEndgameTemp.Get(), 0);
}

TEST(LevelJourney, DoubledCoinsAreCountedUpInFullAndOfferNoVideo) {
  Game game{Veteran(25).With([] { Data().GetDataCurrency().SetBooster(BoostOfNumber(3), 1); })};
  Choose(game, 25);
  SetTutorial("TUTORIAL_BOOST_3");
  Press(game, "btnBoost3");
  Start(game);
  game.Until("x2Coin");
  const int coins = GameConstan::GetCoin();
  Type_Level = kGoalCoins;
  // The coins earned match the goal exactly. The screen and the purse must both show these 25,
  // neither 50 nor a part of them.
  GOAL = Coin_New_DW = 25;
  GameManage::Instance->TestButton(1);
  game.Until("boostx2").Until("btnTaptpContinue").Wait(1);
  EXPECT_EQ(game.Text("txtCoins"), "25");
  EXPECT_FALSE(game.IsShown("btnAdsX2Coin"));
  EXPECT_EQ(GameConstan::GetCoin(), coins + 25);
}

// Ten levels hold three stars each, except level 9 with two: 29 of 30. The first win there brings
// the last star, and the second win must bring no reward.
TEST(LevelJourney, TheLastStarOfARestaurantIsRewardedOnTheMapOnce) {
  Game game{Veteran(12).With([] {
    for (int level = 1; level <= 10; ++level) Data().SetLevelStage(1, level, level == 9 ? 2 : 3);
  })};
  for (const bool isRewarded : {true, false}) {
    Choose(game, 9);
    Start(game);
    WinAndContinue(game);
    const int gems = GameConstan::GetGem();
    AwaitMap(game);
    // The reward takes a moment to appear, so without this wait the second round could pass merely
    // by looking too early.
    game.Wait(3);
    ASSERT_EQ(game.IsShown("FullStar"), isRewarded);
    if (!isRewarded) break;
    Press(game, "btnTaptocontinue");
    // The box takes several taps, so it is tapped once a second until it goes, at most 20 times.
    for (int tap = 0; tap < 20 && game.Wait(1).IsShown("BoxReward2020"); ++tap)
      game.Tap({640, 600});
    EXPECT_EQ(GameConstan::GetGem(), gems + GemFullStar);
    EXPECT_EQ(game.Wait(2).Text("txtsGem"), std::to_string(gems + GemFullStar));
  }
}

TEST(LevelJourney, TheKeyButtonLeadsToTheNewestLevelAndUpgradesLeadBack) {
  Game game{Veteran(8)};
  Choose(game, 6);
  Press(game, "btnFindKey");
  EXPECT_EQ(game.Wait(1).Text("ribbon"), "Level 8-1");
  Press(game, "btnUpgrade");
  game.Until("PopupUpgrade");
  Press(game, "btnClose");
  EXPECT_EQ(game.Until("LevelScreen").Text("ribbon"), "Level 8-1");
}

TEST(LevelJourney, ASecondLossInARowOpensTheUpgradesAndTheReplayStillWorks) {
  Game game{Veteran(14)};
  Choose(game, 14);
  for (int loss = 0; loss < 2; ++loss) {
    Start(game);
    GameManage::Instance->TestButton(2);
    // One loss leaves the losing screen alone; only the second in a row opens the upgrades over
    // it.
    EXPECT_EQ(game.Wait(2).IsShown("PopupUpgrade"), loss == 1);
  }
  Press(game, "btnClose");
  EXPECT_TRUE(game.Wait(1).Get("btnUpgrade").IsTappable());
  Start(game);
}

TEST(LevelJourney, AHardStagePaysItsGemsOnTop) {
  Game game{Veteran(20)};
  AwaitMap(game);
  // Selecting a stage fills in RewardHardLevel as a side effect, and the comma then tests that
  // value for the stage just selected.
  const auto isHard = [](int level) {
    return SelectStage(NextStageOf(1, level)), RewardHardLevel > 0;
  };
  int level = 20;
  while (level > 1 && !isHard(level)) --level;
  // The search stops at level 1 whether or not that one is hard, so this catches a search that
  // found none.
  ASSERT_GT(RewardHardLevel, 0);
  Choose(game, level);
  Start(game);
  // A loss and a replay come first, so the extra gems must survive a second start of the same
  // stage.
  GameManage::Instance->TestButton(2);
  Start(game);
  const int due = GameConstan::GetGem() + Bonus3Star + RewardHardLevel;
  WinAndContinue(game);
  EXPECT_EQ(GameConstan::GetGem(), due);
}

TEST(LevelJourney, ADamagedRestaurantCostsNoHeartAndCanBeDownloadedAgain) {
  for (const auto& [restaurant, level] : {std::pair{5, 2}, {6, 33}}) {
    SCOPED_TRACE(restaurant);
    // The init-capture gives the lambda a plain variable, because some compilers refuse to capture
    // a structured binding.
    Game game = Game::Level({2, level, 1}, Save{}.With([restaurant = restaurant] {
      const auto bundle = Files::DataFolder() / fmt::format("res{}", restaurant);
      // Removing a link leaves its target alone, so the text below goes into a new file and not
      // through a link into another one.
      std::filesystem::remove(bundle);
      std::ofstream{bundle} << "not a bundle";
    }));
    const int hearts = GameConstan::GetHeart();
    AwaitMap(game);
    EXPECT_THAT(game.TakeProblems(), testing::SizeIs(1));
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
    // The index counts from zero, so level 33 is at 32.
    ManageLevel::Instance->Scrollmap1(level - 1);
    Press(game, "btnDownload");
    game.Wait(10);
    Choose(game, level);
    Start(game);
  }
}

// Both worlds are complete, with their rewards taken and offers bought, so nothing else opens on
// the map between the bonus levels.
TEST(LevelJourney, BonusLevelsFollowOneAnother) {
  Game game = Game::Level({2, 120, 1}, Save{}.With([] {
    SetTutorial(PlayerPrefKey::TUTORIAL_REPLAY);
    SetTutorial("TUTORIAL_FIRST_CARD");
    for (int level = 1; level <= 90; ++level) {
      for (const int world : {1, 2}) Data().SetLevelStage(world, level, 3);
    }
    for (int restaurant = 1; restaurant <= 7; ++restaurant) {
      Prefs::SetInt(fmt::format("FullStarRewarded{}", restaurant), 1);
      using namespace PlayerPrefKey;
      for (const char* offer : {BUY_STARTER_PACK, BUY_SPECIAL_OFFER, BUY_MEGA_PACK}) {
        Prefs::SetString(fmt::format("{}_{}", offer, restaurant), "OK");
      }
    }
  }));
  game.WaitFor([] { return isStartGame; }, 10);
  for (const char* button : {"ButtonPause", "btnQuit", "btnYes"}) Press(game, button);
  // Winning bonus level 21 must make 22 the next one behind the same button.
  for (const int level : {21, 22}) {
    AwaitMap(game);
    game.Wait(4);
    // After a bonus level the map is back at the button by itself.
    if (level == 21) game.Drag({1000, 130}, {400, 130}).Wait(2);
    Press(game, "btnBonus");
    Press(game, "btnBonusHelp");
    Press(game, "btnClose");
    Start(game);
    EXPECT_EQ(Num_Levels, level);
    WinAndContinue(game);
  }
}

}  // namespace
}  // namespace game::level_test
