/*
 * Checks how progress is laid out in the preferences: the tests write through the data model's
 * accessors, then compare the raw JSON text of the stores or read the values back. The model,
 * Prefs and GameSetting are shared by the whole process, so each test relies on DataTest's
 * constructor to reset them. Its TearDown also fails a test that left a recorded problem, even
 * where the values came out right.
 */
#include "game/core/BoostType.h"
#include "game/core/setting/DailyTasks.h"
#include "game/data/sync/DataSyncUtils.h"
#include "tests/game/data/DataTest.h"

namespace game {
namespace {

using SaveStore = DataTest;

TEST_F(SaveStore, OnlyAReadWithADefaultStoresAnything) {
  EXPECT_EQ(Currency().Gems, 0);
  EXPECT_EQ(Currency().Frame_puppy, "");
  EXPECT_EQ(Data().GetItemUpgradeData(3, 4), 1);
  Currency().Delete("nothing");
  EXPECT_THAT(Prefs::Keys(), testing::IsEmpty());
  EXPECT_FALSE(DataSyncUtils::IsNeedSync());

  // This read brings a default of 3 and stores it, so the next line gets 3 and not its own 5.
  EXPECT_EQ(Currency().GetBooster(BOOST_TYPE::BOOST7), 3);
  EXPECT_EQ(Currency().GetInt("boost7", 5), 3);
  EXPECT_EQ(Prefs::GetString("cr_i"), R"({"boost7":3})");
  EXPECT_TRUE(DataSyncUtils::IsNeedSync());
  // Only boost7's 3 are stored by now, so the total of 9 takes in starting boosts that have no
  // entry yet.
  EXPECT_EQ(Currency().TotalBoost(), 9);
}

TEST_F(SaveStore, ProgressSurvivesARestartUnderItsOwnKeys) {
  Prefs::Open(folder.Path());
  Currency().Gems = 12;
  // The count starts at 6, so the store below holds 7.
  Currency().TotalCard += 1;
  Currency().TotalPurchases = 4.99f;
  Currency().ExChanged("1_Card") += 2;
  // Coins may go below zero, unlike gems: 200 - 250 = -50.
  Data().MinusWorldmapCoins(1, 250);
  Data().SetLevelStage(2, 5, 3);
  Data().GetDataRes(3).UnlockRes = "ok";
  Data().SetItemUpgradeData(3, 4, 2);
  Data().SetTutorial("Tutorial11", 1);
  Model().achievement.AddScoreAchiment(9, 5);
  Model().dataSeasonPass.SSP_CLAIM_FREE(3) = DataSeasonPass::kClaimed;
  // StartAfresh drops what is in memory, so the flush has to come first.
  ASSERT_TRUE(Prefs::Flush());

  StartAfresh();
  Prefs::Open(folder.Path());
  const std::pair<const char*, const char*> kSaved[] = {
      {"cr_i", R"({"pg":12,"total_card":7,"ExChanged__1_Card":2})"},
      {"cr_f", R"({"total_purchase":4.99})"},
      {"world1_i", R"({"map_coin":-50})"},
      {"lvlstg_world2_i", R"({"5":3})"},
      {"res3_s", R"({"unlockstate":"ok"})"},
      {"upgr_res3", R"({"4":{"id":4,"lvl":2,"eff":0,"effgp":0}})"},
      {"tutorial_i", R"({"Tutorial11":1})"},
      {"achi", R"({"9":{"id":9,"score":5,"levelDone":0}})"},
      {"season_pass_1_s", R"({"SSP_CLAIM_FREE_3":"CLAIMED"})"},
  };
  for (const auto& [key, text] : kSaved) EXPECT_EQ(Prefs::GetString(key), text) << key;
  EXPECT_EQ(Data().GetWorldmapCoins(1), -50);
  EXPECT_EQ(Data().GetItemUpgradeData(3, 4), 2);
  EXPECT_EQ(Data().GetItemUpgradeData(4, 4), 1);
  EXPECT_FLOAT_EQ(Currency().TotalPurchases, 4.99f);
}

TEST_F(SaveStore, AnUnreadableTextIsKeptAsideWhenItIsOverwritten) {
  // This parses as JSON, but "many" is no number: the gems count from 0, and the whole old text is
  // set aside once the store is written.
  Prefs::SetString("cr_i", R"({"pg":"many"})");
  Prefs::SetString("achi", R"({"9":{"id":9,"sco)");
  Prefs::SetString("world1_i", "null");
  Currency().Gems += 1;
  Model().achievement.SetScoreAchiment(2, 1);

  EXPECT_EQ(Prefs::GetString("cr_i"), R"({"pg":1})");
  EXPECT_EQ(Prefs::GetString("cr_i.unreadable"), R"({"pg":"many"})");
  EXPECT_EQ(Prefs::GetString("achi.unreadable"), R"({"9":{"id":9,"sco)");
  // The store that holds null is only read here: it gives the starting 200 coins and leaves no
  // copy aside.
  EXPECT_EQ(Data().GetWorldmapCoins(1), 200);
  EXPECT_FALSE(Prefs::HasKey("world1_i.unreadable"));
}

TEST_F(SaveStore, GemsAndBoostsStopAtZeroButTheTasksCountTheWholeAmount) {
  Currency().AddGem(30);
  Currency().CostGem(50);
  Currency().AddBooster(BOOST_TYPE::BOOST9, -5);
  // Number 13 leaves no entry in the store below.
  Currency().SetBooster(BoostOfNumber(13), 4);

  EXPECT_EQ(Prefs::GetString("cr_i"), R"({"pg":0,"boost9":0})");
  EXPECT_EQ(Model().achievement.GetScoreAchiment(17), 30);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(20), 30);
  // Only 30 gems were there to spend, yet the task counts the 50 asked for.
  EXPECT_EQ(GameSetting::GetScoreDailyTask(7), 50);
}

TEST_F(SaveStore, StartingCoinsDependOnTheWorldThePlayerIsIn) {
  EXPECT_EQ(Data().GetWorldmapCoins(3), 200);
  GameSetting::IDWorldMap = 2;
  EXPECT_EQ(Data().GetWorldmapCoins(2), 0);
}

TEST_F(SaveStore, AStageNeverGoesDown) {
  Data().SetLevelStage(1, 5, 3);
  Data().SetLevelStage(1, 5, 2);
  EXPECT_EQ(Data().GetLevelStage(1, 5), 3);
}

TEST_F(SaveStore, TheLoginTokenLeavesThePreferencesForAFileOnlyItsOwnerCanRead) {
  Prefs::SetString("social_s", R"({"fbToken":"secret","fbId":"7"})");
  EXPECT_EQ(Model().social.FbToken(), "secret");
  EXPECT_EQ(Prefs::GetString("social_s"), R"({"fbId":"7"})");
  // The token has left social_s by now, so this second read shows that it was kept elsewhere.
  EXPECT_EQ(Model().social.FbToken(), "secret");

  using std::filesystem::perms;
  EXPECT_EQ(status(Files::DataFolder() / "credentials/fbToken").permissions(),
            perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace game
