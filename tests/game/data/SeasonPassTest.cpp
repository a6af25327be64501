/*
 * Checks how season points turn into tiers and what an ended season pays out, against a small
 * table of its own. The fixture installs the tables, fixes the clock and only then loads the
 * season; the tests set or add points and read the tier, the unlock flag or the wallet.
 */
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/data/GrantReward.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "tests/game/data/DataTest.h"

namespace game {
namespace {

using namespace PointSeasonPass;

/// Tiers 1 to 3 cost 10, 20 and 30 points, and the last gift 40.
class SeasonPass : public DataTest {
 protected:
  SeasonPass() {
    Download("SeasonPass", R"({
      "0":{"ID":0,"TypeRewardBuy":"13,19","CountRewardBuy":"0,1","TypeRewardFree":"17","CountRewardFree":"1"},
      "1":{"ID":1,"Point":10,"TypeRewardBuy":"15","CountRewardBuy":"100","TypeRewardFree":"15,15","CountRewardFree":"1,2"},
      "2":{"ID":2,"Point":20,"TypeRewardFree":"15","CountRewardFree":"1000"},
      "3":{"ID":3,"Point":30}})");
    Download("SeasonPass_LastGift", R"([{"ID":4,"Point":40}])");
    WallClock::Simulate(DateTime::Of(2030, 2, 9, 12));
    ConnectDB::LoadSeasonPass();
  }

  // Clears the flag as it reads it, so that each PlusPoint is judged alone.
  static bool TakeUnlock() { return std::exchange(isUnlockNextLevel, false); }
  static int ShownTier() { return Prefs::GetInt("SSP_LEVEL_WHEN_STARTGAME"); }

  DataSeasonPass& season = Model().dataSeasonPass;
};

TEST_F(SeasonPass, PointsPayForTiersInTurn) {
  // Costs add up: tier 2 needs 10 + 20 = 30 points and tier 3 needs 60, where the tiers end.
  for (const auto& [points, tier] : {std::pair{9, 0}, {29, 1}, {30, 2}, {60, 3}, {500, 3}}) {
    season.SSP_POINT = points;
    EXPECT_EQ(GetCurrentLevel(), tier) << points;
  }
  // The loop left 500 points; two last gifts of 40 lie before level 6, which leaves 360.
  EXPECT_EQ(GetCurrentPoint(6), 500 - 60 - 2 * 40);
}

TEST_F(SeasonPass, EachTierIsCelebratedOnceAndThenTheLastGift) {
  PlusPoint(10);
  EXPECT_TRUE(TakeUnlock());
  PlusPoint(5);
  EXPECT_FALSE(TakeUnlock());
  // 15 + 45 = 60 passes tiers 2 and 3 at once, and raises the flag once.
  PlusPoint(45);
  EXPECT_TRUE(TakeUnlock());
  EXPECT_EQ(ShownTier(), 3);
  PlusPoint(40);
  EXPECT_TRUE(TakeUnlock());
  EXPECT_EQ(ShownTier(), 5);
}

TEST_F(SeasonPass, AnEndedSeasonPaysWhatWasReachedAndNotClaimedOnce) {
  season.SSP_POINT = 10;
  season.SSP_PURCHASE = "OK";
  season.SSP_CLAIM_BUY(1) = "CLAIMED";
  // Thirty days from this start end at 13:00 on the simulated day, whose clock stands at 12:00.
  season.SSP_TIME_START = "2030/01/10 13:00:00";
  ConnectDB::AutoAddDataRewardSSPOutDate();
  EXPECT_EQ(Currency().Gems, 0) << "an hour is left";

  WallClock::Advance(3601);
  ConnectDB::AutoAddDataRewardSSPOutDate();
  ConnectDB::AutoAddDataRewardSSPOutDate();
  // The free gifts of tier 1, 1 + 2; its paid 100 were claimed already, and tier 2's 1000 were not
  // reached.
  EXPECT_EQ(Currency().Gems, 3);
  EXPECT_EQ(Currency().TotalCard, 7);
  EXPECT_EQ(Currency().PlayerMaxHeart, 8);
  EXPECT_EQ(Currency().Frame_puppy, "owned");
}

TEST_F(SeasonPass, WithoutThePassOnlyTheFreeRewardsArePaid) {
  season.SSP_POINT = 10;
  // A start that is no date counts as a season that is over, so this pays without moving the
  // clock.
  season.SSP_TIME_START = "some day";
  ConnectDB::AutoAddDataRewardSSPOutDate();
  EXPECT_EQ(Currency().Gems, 3);
  EXPECT_EQ(Currency().PlayerMaxHeart, 5);
}

TEST_F(SeasonPass, OnlyBoostsThatALevelAppliesAreGranted) {
  // None of these kinds may add a boost: the total below is the starting 9 and the 2 of EasyCombo.
  for (const int kind : {2, 12, 16, 18, 26, -1}) GrantReward({REWARD_TYPE{kind}, 5}, {});
  GrantReward({REWARD_TYPE::EasyCombo, 2}, {});
  EXPECT_EQ(Currency().GetBooster(BOOST_TYPE::BOOST11), 2);
  EXPECT_EQ(Currency().TotalBoost(), 9 + 2);
}

}  // namespace
}  // namespace game
