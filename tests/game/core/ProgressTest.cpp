/*
 * Checks how levels, keys, stars, tutorials and daily tasks advance through two worlds. Progress
 * lives in the save, in Prefs and in the global game settings, so a test first puts these into a
 * state, calls one rule, and reads the answer from a return value, a global or a signal. Two small
 * mounted tables supply the key rule for level 25 and the levels that have tutorials. The last
 * test shows that the globals return to their defaults with the end of an application.
 */
#include "game/core/setting/Progress.h"

#include "engine/assets/Resources.h"
#include "game/core/GameData.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/tables/ConnectDB.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using namespace GameSetting;
using testing::ElementsAre;

class Progress : public CoreTest {
 protected:
  // Puts the player in front of a gate: levels are open up to it and the first world holds the
  // given number of keys. SetlevelKey then works from this state.
  void StandAtGate(int gate, int keys) {
    SetKeyUnlock(gate);
    GameData::OnSetLevelUnlock(1, gate);
    save.SetWorldMapKeys(1, keys);
  }

  Resources::Mount tables{{
      {"tables/ControlKey_1.json", R"({"25":{"Level":25,"Key":2,"Card":3}})"},
      {"tables/Tutorials.json", R"([{"Level":10},{"Level":90},{"Level":95}])"},
  }};
};

TEST_F(Progress, LevelNumbersRunThroughTheWorldsAndStopAtTheirEnds) {
  GameData::OnSetLevelUnlock(1, 89);
  EXPECT_TRUE(GameData::CheckUnlockLevel(89));
  EXPECT_FALSE(GameData::CheckUnlockLevel(90));
  EXPECT_FALSE(GameData::CheckUnlockLevel(91));

  GameData::OnSetLevelUnlock(2, 130);
  EXPECT_EQ(GameData::OnGetLevel(2), 120);
  // World 1 has 90 levels and world 2 has 120, so the running number of the last level is 210. The
  // 130 asked for above was cut to 120.
  EXPECT_TRUE(GameData::CheckUnlockLevel(210));
  EXPECT_FALSE(GameData::CheckUnlockLevel(211));

  SetKeyUnlock(130);
  EXPECT_EQ(GetKeyUnlock(), 90);
}

TEST_F(Progress, AShutGatePointsAtTheFirstMissingKey) {
  Win(1, 1, 30, 1);  // Level 25 gives its key only with the second star.
  StandAtGate(31, 29);
  SetlevelKey();
  EXPECT_EQ(LevelFindKey, 25);

  // Only the number of keys has changed, and level 25 still has its single star. With 30 keys for
  // the 30 levels before the gate nothing is missing, so the gate's own level is the answer.
  StandAtGate(31, 30);
  SetlevelKey();
  EXPECT_EQ(LevelFindKey, 31);

  Win(1, 81, 85, 1);
  StandAtGate(90, 85);
  SetlevelKey();
  EXPECT_EQ(LevelFindKey, 90);
}

TEST_F(Progress, TheTenthLevelBelongsToItsOwnGroup) {
  Win(1, 1, 10, 3);
  save.SetWorldMapKeys(1, 10);
  EXPECT_TRUE(CheckFullStarGroup(10));
  EXPECT_FALSE(CheckFullStarGroup(11));
  EXPECT_TRUE(CheckFullKeyGroup(10));
  EXPECT_FALSE(CheckFullKeyGroup(11));
  // These bounds belong to the group of level 11, the last one asked about, so the check has to
  // follow that call directly.
  EXPECT_EQ(std::pair(LevelStartGroupKey, LevelEndGroupKey), std::pair(11, 20));

  SetLevelStartEndGroup(10);  // Except for analytics.
  EXPECT_EQ(std::tuple(IDResTracking, LevelStartGroup, LevelEndGroup), std::tuple(1, 11, 21));
}

TEST_F(Progress, ARestaurantsStarsCountOnlyInItsWorld) {
  Win(2, 61, 90, 3);
  EXPECT_FALSE(CheckFullStarRes(7));
  IDWorldMap = 2;
  // Levels 61 to 90 of world 2 are restaurant 7's. Asking for its neighbours 6 and 8 as well
  // catches a range that is shifted to either side.
  EXPECT_TRUE(CheckFullStarRes(7));
  EXPECT_FALSE(CheckFullStarRes(6));
  EXPECT_FALSE(CheckFullStarRes(8));
}

TEST_F(Progress, KeysCountTowardsOneRestaurantAfterAnother) {
  const struct {
    int keys, restaurant, counted, open;
  } kCases[] = {{4, 1, 4, 1},    {25, 1, 10, 2}, {10, 2, 0, 2},  {45, 2, 20, 3},
                {100, 5, 10, 5}, {100, 7, 0, 7}, {200, 7, 50, 8}};
  // Restaurant 1 takes the first 10 keys and restaurant 2 the next 20, so 25 keys count as 10 for
  // the first and 45 as 20 for the second. 100 keys are 90 in world 1 and 10 in world 2, which all
  // count for restaurant 5.
  for (const auto& [keys, restaurant, counted, open] : kCases) {
    // A world holds no more keys than it has levels; the rest are the second world's.
    save.SetWorldMapKeys(1, std::min(keys, GameData::TOTAL_LEVEL_WORLD1));
    save.SetWorldMapKeys(2, std::max(keys - GameData::TOTAL_LEVEL_WORLD1, 0));
    EXPECT_EQ(GetCurrentKeyRes(restaurant), counted) << keys;
    EXPECT_EQ(std::ranges::count(StatusAllRes, 1), open) << keys;
  }
}

TEST_F(Progress, PatienceAddsItsPercentagesAndCountsTheBoostOnce) {
  TIME_CUS = 20;
  // One entry names the other entry that holds the percentage: 15 percent on 20 seconds makes 23.
  Prefs::SetString("TYPE_USE_BURGER", "DELTA_CUSTOMER_PATIENCE_BURGER");
  Prefs::SetInt("DELTA_CUSTOMER_PATIENCE_BURGER", 15);
  EXPECT_FLOAT_EQ(GameData::OnGetTimeWait(), 23);

  useBoost12 = true;
  valueBoost[12] = 10;
  GameData::OnGetTimeWait();
  // The percentages are added before they are applied: 20 * 1.25 = 25, where applying them in turn
  // would give 25.3. The second call must not count the boost again.
  EXPECT_FLOAT_EQ(GameData::OnGetTimeWait(), 25);
  EXPECT_EQ(numUseBoost, 1);
}

TEST_F(Progress, ATestersBoostsAreGrantedOnce) {
  lvUnlockBoost[1] = 6;
  lvUnlockBoost[3] = 12;
  GameData::SetTutorialBoostUsingTestbtn(12);
  GameData::SetTutorialBoostUsingTestbtn(12);
  EXPECT_EQ(save.GetDataCurrency().GetBooster(BOOST_TYPE::BOOST1), 3);
  // Boost 3 unlocks at level 12 itself and gets nothing, whereas boost 1, unlocked at 6, gets its
  // three once in spite of the two calls.
  EXPECT_EQ(save.GetDataCurrency().GetBooster(BOOST_TYPE::BOOST3), 0);
}

TEST_F(Progress, TutorialsAreDueUntilTheirFlagsAreSet) {
  std::string due;
  Signals().levelTutorialDue.Add(&listener, [&] { due += "L"; });
  Signals().conditionTutorialDue.Add(&listener, [&] { due += "C"; });
  LoadJsonTutorials();
  // Sets the level and its condition before asking, then hands over the collected letters and
  // empties them, so each result covers one call.
  const auto dueAt = [&](int world, int level, int condition) {
    std::tie(IDWorldMap, Num_Levels, Condition_Level) = std::tuple{world, level, condition};
    LoadTutorials();
    return std::exchange(due, {});
  };

  EXPECT_EQ(dueAt(1, 10, kConditionNoBurn), "LC");
  // Level 5 of world 2 has the running number 90 + 5 = 95, which is in the table; level 10 there
  // is 100, which is not.
  EXPECT_EQ(dueAt(2, 5, kConditionNone), "L");
  EXPECT_EQ(dueAt(2, 10, kConditionNone), "");
  EXPECT_EQ(dueAt(1, 90, kConditionNone), "");
  SetTutorial("Tutorial25");
  SetTutorial("tut_noburn");
  EXPECT_EQ(dueAt(2, 5, kConditionNoBurn), "");
}

TEST_F(Progress, DailyTasksAreListedByProgressWithTheClaimedLast) {
  for (int id = 1; id <= 4; ++id) {
    ConnectDB::_tableDailyTask[id] = {{.Goal = 10, .IdTask = id}};
    // Task 4 gets another value than the three listed ones and so must not appear at all.
    Prefs::SetInt(fmt::format("SHOW_DAILY_TASK{}", id), id == 4 ? 9 : 1);
  }
  Prefs::SetInt("DONE_DAILY_TASK2", 1);
  AddScoreDailyTask(2, 10);
  AddScoreDailyTask(1, 5);
  AddScoreDailyTask(3, 9);

  std::vector<int> ids;
  for (const DailyTaskObj& task : LstDailyObj) ids.push_back(task.idTask);
  // Task 3 stands at 9 of 10 and task 1 at 5 of 10. Task 2 has the most, 10 of 10, but is marked
  // as done and therefore goes last.
  EXPECT_THAT(ids, ElementsAre(3, 1, 2));
}

TEST_F(Progress, TheBoostTaskScoresOnlyOnReachingItsGoal) {
  ConnectDB::_tableDailyTask[1] = {{.Goal = 3, .IdTask = 1}};
  // The loop counts with the global itself, because CheckNumUseBoost takes no argument and reads
  // it. The fourth round, past the goal of 3, must add nothing.
  for (numUseBoost = 1; numUseBoost <= 4; ++numUseBoost) CheckNumUseBoost();
  EXPECT_EQ(GetScoreDailyTask(1), 3);
}

// A plain test without the fixture, since the application must end inside it. The inner braces
// destroy it before the checks, while the settings, being globals, live on.
TEST(GameSettings, GoBackToTheirDefaultsBetweenRuns) {
  {
    const App first;
    LevelFindKey = 40;
    IndextCup[1] = 9;
    LstCusID = {1};
  }
  EXPECT_EQ(LevelFindKey, 1);
  EXPECT_EQ(IndextCup[1], 3);
  EXPECT_TRUE(LstCusID.empty());
}

}  // namespace
}  // namespace game
