/*
 * Plays the prize wheel on screen and reads the outcome from the balances, the saved prefs and the
 * buttons shown. A fixture opens the wheel and then rewrites the shared odds and prize tables, so
 * a test knows the winning segment before it turns. A turn ends with the prize on show and a claim
 * grants it. The last test needs no screen and maps rolls to segments directly.
 */
#include "game/core/Common.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tutorials.h"
#include "game/events/SpinWheel.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using namespace PlayerPrefKey;

using Odds = std::array<int, 8>;
// Odds are percentages by zero-based segment, so 100 on a single entry makes every roll land
// there.
constexpr Odds kAllGems{0, 100, 0, 0, 0, 0, 0, 0};  // The second segment: 10 gems.
constexpr Odds kAllBoost6{0, 0, 0, 0, 0, 100, 0, 0};
constexpr Odds kAllHearts{0, 0, 0, 0, 0, 0, 0, 100};

/// The map, then the wheel opened from its side menu, with these odds and a spin for 5 gems after
/// one free and two for a video.
struct OnWheel : OnMap {
  OnWheel(const Save& save, Odds odds) : OnMap{save} {
    Tap("btnSpin").Until("SpinWheel").Wait(1);
    constexpr Odds kPrizes{2, 10, 200, 1, 2, 3, 4, 20};
    for (int k = 0; k < 8; ++k) {
      // The shared tables count from 1 and these arrays from 0: odds[5] goes to SpinPack[6] and
      // its prize of 3 to SpinRewardPack[6].
      Common::SpinPack[k + 1] = odds[k];
      Common::SpinRewardPack[k + 1] = kPrizes[k];
    }
    Common::SpinWheelGems = 5;
    GameSetting::maxFreeSpin = 1;
    GameSetting::AdsSpin = 2;
  }
  /// Turns the wheel and waits for the prize.
  OnWheel& Turn() {
    Tap("btnTurn").Wait(7.5f);
    return *this;
  }
  OnWheel& Claim() {
    // The wheel hides its buttons while a prize lands; 1.5 seconds outlast that, so another Turn()
    // can follow directly.
    Tap("btnClam").Wait(1.5f);
    return *this;
  }
};

TEST(SpinWheel, AFreeSpinThenAVideoForTwoMoreThenGemsUntilFourHoursHavePassed) {
  OnWheel game{Regular(12).With([] { OnMap::Currency().Gems = 6; }), kAllGems};
  EXPECT_TRUE(game.IsShown("txtFree"));
  game.Turn().Claim();
  EXPECT_EQ(Prefs::GetInt(FREE_SPIN), 1);
  EXPECT_EQ(GameConstan::GetGem(), 16);

  // With the free spin gone the same button plays a video, so Turn() would wait here for a prize
  // that does not come.
  game.Tap("btnTurn");
  game.WatchVideo();
  EXPECT_TRUE(Prefs::HasKey(TIME_SPIN_ADS));
  EXPECT_EQ(GameConstan::GetGem(), 16);  // The video itself does not spin.
  game.Turn().Claim().Turn().Claim();
  EXPECT_EQ(Prefs::GetInt(ADS_SPIN_QUANTITY), 2);
  EXPECT_EQ(GameConstan::GetGem(), 36);

  game.Turn().Claim();
  EXPECT_EQ(GameConstan::GetGem(), 36 - 5 + 10);
  // 241 minutes is one past the four hours. A tap then offers a video again, although the 41 gems
  // would cover the price.
  game.Skip(4 * 60 + 1);
  game.Tap("btnTurn").Wait(1);
  EXPECT_TRUE(game.IsShown("AdClip"));
}

TEST(SpinWheel, TheWheelStaysStillUntilTheClaimedPrizeHasLanded) {
  OnWheel game{Regular(12), kAllHearts};
  const int minutes = InfiniteHeartMinutes();
  game.Turn();
  EXPECT_FALSE(game.IsShown("btnClose"));
  EXPECT_TRUE(game.IsShown("LstObjReward"));
  // A tenth of a second is enough for the grant but not for the landing, which still hides both
  // buttons.
  game.Tap("btnClam").Wait(0.1f);
  EXPECT_EQ(InfiniteHeartMinutes(), minutes + 20);  // Hearts come with the tap.
  EXPECT_FALSE(game.IsShown("btnTurn"));
  EXPECT_FALSE(game.IsShown("btnClose"));
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("btnTurn"));
  EXPECT_TRUE(game.IsShown("btnClose"));
  EXPECT_EQ(GameSetting::GetScoreDailyTask(11), 1);
}

TEST(SpinWheel, ABoostIsGrantedAtTheTapAndCountsForItsDailyTask) {
  OnWheel game{Regular(12), kAllBoost6};
  const int owned = OnMap::Currency().GetBooster(BOOST_TYPE::BOOST6);
  game.Turn().Tap("btnClam").Wait(0.1f);
  EXPECT_EQ(OnMap::Currency().GetBooster(BOOST_TYPE::BOOST6), owned + 3);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(12), 1);
  game.Wait(1).Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("SpinWheel"));
}

TEST(SpinWheel, TooFewGemsAskForThePriceAndSpendNothing) {
  // The free spin and both video spins are saved as used, which leaves gems as the only way to
  // turn, and 4 is one short of the price.
  OnWheel game{Regular(12).With([] {
                 OnMap::Currency().Gems = 4;
                 Prefs::SetInt(FREE_SPIN, 1);
                 Prefs::SetString(TIME_SPIN_ADS, "2030/01/10 11:00:00");
                 Prefs::SetInt(ADS_SPIN_QUANTITY, 2);
               }),
               kAllHearts};
  game.Tap("btnTurn").Wait(1);
  EXPECT_EQ(GameConstan::GetGem(), 4);
  EXPECT_FALSE(game.IsShown("LstObjReward"));
  if (UIController::kShopAI.Exists()) {
    EXPECT_TRUE(game.IsShown("ShopAI"));
  }
}

TEST(SpinWheel, ASpinForAllTheCoinsAndSomeGemsTurnsTheWheel) {
  OnWheel game{Regular(12).With([] { OnMap::Currency().Gems = 9; }), kAllHearts};
  ASSERT_GT(GameConstan::GetCoin(), 0);
  // The argument is the gem part of the price: 9 - 4 leaves 5, while the coins go entirely. The
  // prize is hearts, so winning cannot blur either balance.
  SpinWheel::Instance->DoSpinConvert(4);
  game.Wait(7.5f);
  EXPECT_EQ(GameConstan::GetCoin(), 0);
  EXPECT_EQ(GameConstan::GetGem(), 5);
  EXPECT_TRUE(game.IsShown("LstObjReward"));
}

TEST(SpinWheel, TheResortsStripOpensItWithTheBalancesOverIt) {
  OnMap game{Regular(12).With([] {
    for (const char* lesson : {TUTORIAL_DECORATE_MAP, TUTORIAL_DECORATE_BUILD, TUTORIAL_DECORATE}) {
      GameSetting::SetTutorial(lesson);
    }
  })};
  EventDispatcher::Dispatch(EventName::ClickBtnResort, ResortChoice{.flag = true, .area = 1});
  game.Until("DecorateController").Wait(2);
  game.Tap("btnSpinWheel").Until("SpinWheel").Wait(1);
  EXPECT_TRUE(MiniTopbar::Instance);
  const int minutes = InfiniteHeartMinutes();
  // Without OnWheel only the odds are set here and the prizes stay as they are, so the hearts are
  // expected to grow but not by an exact number of minutes.
  for (int k = 1; k <= 8; ++k) Common::SpinPack[k] = k == 8 ? 100 : 0;
  game.Tap("btnTurn").Wait(7.5f).Tap("btnClam").Wait(1.5f);
  EXPECT_GT(InfiniteHeartMinutes(), minutes);
  game.Tap("SpinWheel/btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("SpinWheel"));
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

TEST(SpinWheel, RollsLandOnTheirBandsAndNeverOnASegmentNotYetOnOffer) {
  const Game game;
  const auto odds = [](std::array<int, 8> table) {
    for (int k = 0; k < 8; ++k) Common::SpinPack[k + 1] = table[k];
  };
  GameSetting::lvUnlockBoost[1] = 5;  // Boost 1.
  GameSetting::lvUnlockBoost[3] = 9;  // Boost 3.
  GameSetting::Num_Levels = 20;
  // The running totals are 25, 30, 60, 70, 77, 84, 88 and 100. A roll takes the first segment
  // whose total reaches it, so 25 gives 0, 26 gives 1 and 89 gives 7.
  odds({25, 5, 30, 10, 7, 7, 4, 12});
  struct Case {
    int roll, segment;
  };
  for (const auto [roll, segment] : {Case{100, 7},
                                     {89, 7},
                                     {88, 6},
                                     {1, 0},
                                     {25, 0},
                                     {26, 1},
                                     {30, 1},
                                     {31, 2},
                                     {61, 3},
                                     {70, 3},
                                     {71, 4}}) {
    EXPECT_EQ(SpinWheel::SegmentOfRoll(roll), segment) << roll;
  }

  GameSetting::Num_Levels = 6;  // Boost 3 is not on offer yet.
  for (int roll = 1; roll <= 100; ++roll) EXPECT_NE(SpinWheel::SegmentOfRoll(roll), 4) << roll;

  GameSetting::Num_Levels = 1;  // Only the locked boosts have odds.
  // Segments 3 and 4 hold all the odds and both are locked at this level, so a roll falls back to
  // segment 0.
  odds({0, 0, 0, 50, 50, 0, 0, 0});
  for (int roll : {1, 50, 100}) EXPECT_EQ(SpinWheel::SegmentOfRoll(roll), 0) << roll;
}

}  // namespace
}  // namespace game
