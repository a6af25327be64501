/*
 * Plays the daily tasks popup as a player does and compares what it shows with the prefs and
 * balances it leaves behind. `Today` seeds a save whose tasks are already picked, `Finish` raises
 * counters in that save, and `OnTasks` starts a game on it and opens the popup. The order matters:
 * prefs seeded in the save are there before the popup reads them, and balances are read once the
 * popup stands, so that the sums cover just the taps that follow. The cases go from texts and
 * layout through claims, chests and midnight to refreshes and the popups that tasks lead to. A
 * last test needs no map and lays out the tasks' names in a sandbox.
 */
#include <map>

#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/EventCountdown.h"
#include "game/maphub/NaviSlide.h"
#include "game/store/ShopController.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using namespace PlayerPrefKey;
using engine::TimeSpan;

// One task is shown per group, so this is also the total in the popup's count, as in "0/8".
constexpr int kGroups = 8;

/// Today's tasks, picked already: the first of each group unless `picks` says otherwise, the first
/// set of chests, and the chests' tutorial done unless `tutorial`.
Save Today(std::map<int, int> picks = {}, bool tutorialDone = true) {
  return Regular(23).With([=] {
    for (int group = 1; group <= kGroups; ++group) {
      // Picks are positions within the group, counted from 1, not task numbers. `{{3, 2}}` makes
      // group 3 show its second task, which is task 10, and leaves the other seven groups on their
      // first.
      const auto pick = picks.find(group);
      Prefs::SetInt(SHOW_DAILY_TASK + std::to_string(group),
                    pick == picks.end() ? 1 : pick->second);
    }
    Prefs::SetInt(DAILY_TASK_GIFT, 1);
    // The end of the seeded day. It has to lie after the game's clock, or the first thing that
    // counts would roll the day over and wipe the counters set up here.
    Prefs::SetString(COUNT_TIME_DAILYTASK, "2030/01/10 23:59:59");
    Prefs::SetString(RANDOM_DAILY, "Ok");
    // Without this flag the first earned chest starts its lesson, which would get in the way of
    // the taps in the other tests.
    if (tutorialDone) GameSetting::SetTutorial(TUTORIAL_DAILYTASK);
  });
}

/// A task's counter at its goal.
Save& Finish(Save& save, std::initializer_list<std::pair<int, int>> tasks) {
  // The caller's own save is changed and handed back, so it has to be a variable. The capture
  // copies the list but not the pairs behind it, which live until the caller's full expression
  // ends; the calls therefore stand inside the braces that start the game.
  return save.With([=] {
    // Counters are keyed by the task's number, whatever group shows it: `{9, 2}` fills task 9, the
    // first of group 3.
    for (const auto& [task, goal] : tasks) Prefs::SetInt(SCORE_TASK + std::to_string(task), goal);
  });
}

// A running game with the tasks popup open. Claims go through the row's button, so the reward
// popup and the row's move play as they do for a player.
struct OnTasks : OnMap {
  explicit OnTasks(const Save& save, const Options& options = {}) : OnMap{save, options} {
    // The level screen may stand over the map at the start, and the side menu's button is behind
    // it.
    if (IsShown("LevelScreen")) Tap("btnClose").Wait(1);
    Tap("btnDailyTask").Wait(1.5f);
  }
  // The task must be on show with its counter at its goal: before that the same button reads "Go
  // >>" and leads away from the popup.
  OnTasks& Claim(int task) {
    Tap(fmt::format("task{}/btnClaim", task));
    TakeReward();
    Wait(2);  // The row makes its way to the bottom.
    return *this;
  }
  // The key's presence is the mark; its value is not looked at.
  bool Claimed(int task) const { return Prefs::HasKey(DONE_DAILY_TASK + std::to_string(task)); }
};

// Units are cut off, not rounded, and a negative span counts as zero. `Clock` has no days, so a
// day and an hour read as 24 + 1 = 25 hours, while `DaysHours` falls back to hours and minutes
// below a day and to minutes alone below an hour.
TEST(EventCountdown, TakesTheLargerUnitFromItsBoundaryOn) {
  using namespace EventCountdown;
  const auto at = [](int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds);
  };
  struct Case {
    // The text is formatted while the table is built, which lets one loop check three different
    // functions.
    std::string shown, expected;
  };
  // Boundaries are taken from both sides: exactly an hour gives "01h 00m", and a second less gives
  // "59m".
  for (const auto& [shown, expected] : {
           Case{Clock(at(1, 1, 3, 7)), "25:03:07"},
           {Clock(at(0, 0, 0, 59)), "00:00:59"},
           {Clock(-TimeSpan::FromSeconds(5)), "00:00:00"},
           {HoursMinutes(at(0, 1, 0, 0)), "01h 00m"},
           {HoursMinutes(at(0, 0, 59, 59)), "59m"},
           {HoursMinutes(at(0, 23, 4, 0)), "23h 04m"},
           {DaysHours(at(1, 0, 0, 0)), "01d 00h"},
           {DaysHours(at(6, 23, 59, 0)), "06d 23h"},
           {DaysHours(at(0, 23, 59, 0)), "23h 59m"},
           {DaysHours(-TimeSpan::FromHours(1)), "00m"},
       }) {
    EXPECT_EQ(shown, expected);
  }
}

TEST(DailyTasks, OpenFromTheSideMenuWithTheDaysTasksAndTheirTimeLeft) {
  OnTasks game{Today()};
  ASSERT_TRUE(game.IsShown("DailyTaskController"));
  // The game starts at about noon and the day ends at 23:59:59. The seconds are left out because
  // opening the popup takes a few of them.
  EXPECT_THAT(game.Text("TxtTime"), testing::StartsWith("11:59:"));
  EXPECT_EQ(game.Text("txtNumberDone"), "0/8");
  EXPECT_EQ(game.Text("task5/txtName"), "Spend 500 coins on upgrades");
  EXPECT_EQ(game.Text("task5/txtProcess"), "0/500");
  // The button's text follows the counter: "Go >>" short of the goal, "Claim" once it is reached.
  EXPECT_EQ(game.Text("task5/txtClaim"), "Go >>");
  EXPECT_TRUE(game.IsShown("task5/btnRefesh"));

  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("DailyTaskController"));
  // Being shown is not enough here: the side menu must have come back within reach of a tap.
  EXPECT_TRUE(game.Get("btnDailyTask").IsTappable());
}

// The list reached into the panel's frame, which cut off the third task at 4:3.
TEST(DailyTasks, ShowTheFirstThreeTasksWholeInsideThePanelsFrameAtEveryWindowShape) {
  constexpr float kHeight = 650, kFrameAtTheFoot = 32;  // The panel's, in canvas units.
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    OnTasks game{Today(), {.size = window}};
    const Rect panel = game.Get("DailyTask(Clone)/FitWidth/panel").rect;
    // The frame's foot is given in canvas units and the panel's rect in the window's, so it is
    // scaled by the panel's height. A panel 975 tall has 32 * 975 / 650 = 48 of frame at its foot.
    // Y grows downward, hence the subtraction from `max.y`.
    const float cream = panel.max.y - kFrameAtTheFoot * panel.Size().y / kHeight;
    const Rect list = game.Get("scrollDaily").rect;
    EXPECT_LE(list.max.y, cream);
    const auto rows = game.Get("gridView").node->Children();
    ASSERT_GE(rows.size(), 3u);
    for (size_t row = 0; row < 3; ++row) {
      const Rect shown = game.Get(rows[row]->Path()).rect;
      // The intersection equals the row just when the list cuts nothing off it on any side.
      EXPECT_EQ(shown.Intersection(list), shown) << rows[row]->name;
      EXPECT_LE(shown.max.y, cream) << rows[row]->name;
    }
  }
}

TEST(DailyTasks, AClaimPaysOnceAndSendsTheRowToTheBottomWithItsTick) {
  Save save = Today();
  OnTasks game{Finish(save, {{1, 11}})};  // Three gems, for twice at the top of the combo.
  EXPECT_EQ(game.Text("task1/txtClaim"), "Claim");
  EXPECT_EQ(game.Text("task1/txtProcess"), "2/2") << "what was done past the goal is not shown";
  // A task that is ready to be claimed can no longer be swapped for another.
  EXPECT_FALSE(game.IsShown("task1/btnRefesh"));
  const int gems = GameConstan::GetGem();

  // The second tap comes before the reward is taken, when a claim handled twice would pay six gems
  // instead of three.
  game.TapTwice("task1/btnClaim");
  game.TakeReward();
  game.Wait(2);
  EXPECT_EQ(GameConstan::GetGem(), gems + 3);
  EXPECT_TRUE(game.Claimed(1));
  EXPECT_TRUE(game.IsShown("task1/objChoose"));
  EXPECT_FALSE(game.IsShown("task1/btnClaim"));
  EXPECT_EQ(game.Text("txtNumberDone"), "1/8");
  const auto rows = game.Get("gridView").node->Children();
  // Children stand in the order of the rows, so the last one is the bottom row.
  EXPECT_EQ(rows.back()->name, "task1");
}

TEST(DailyTasks, ATaskOfInfiniteHeartsGivesItsMinutes) {
  Save save = Today({{3, 2}});  // Four videos for 20 minutes of infinite hearts.
  OnTasks game{Finish(save, {{10, 4}})};
  // Read with the popup already open, so the difference is what the claim adds.
  const int minutes = InfiniteHeartMinutes();
  game.Claim(10);
  EXPECT_TRUE(game.Claimed(10));
  EXPECT_EQ(InfiniteHeartMinutes(), minutes + 20);
}

TEST(DailyTasks, ChestsOpenAtTwoFourAndEightClaimedTasksAndOnlyOnce) {
  Save save = Today();
  // Three finished tasks pass the first chest's threshold of two and stay one short of the
  // second's four.
  OnTasks game{Finish(save, {{1, 2}, {5, 500}, {9, 2}})};
  game.Claim(1);
  // Read before tasks 5 and 9 are claimed, so the sums below hold as long as those two pay no
  // coins.
  const int coins = GameConstan::GetCoin();
  const int boosts = OnMap::Currency().TotalBoost();
  // Not earned yet: the tap shows what is inside.
  game.Tap("chest0").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("Bubble"));
  // Chests are numbered from 0 in this key, unlike groups and tasks, which start at 1.
  EXPECT_FALSE(Prefs::HasKey(CLAIM_GIFT_DAILYTASK + std::string{"0"}));
  game.Tap("chest0").Wait(0.5f);
  EXPECT_FALSE(game.IsShown("Bubble"));

  game.Claim(5).Claim(9);
  EXPECT_EQ(game.Text("txtNumberDone"), "3/8");
  game.Tap("chest1").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("Bubble"));  // Chest 1 waits for a fourth task.
  game.Tap("chest0");
  game.TakeReward();
  EXPECT_EQ(GameConstan::GetCoin(), coins + 150);  // The first set's first chest.
  EXPECT_EQ(OnMap::Currency().TotalBoost(), boosts + 2);
  EXPECT_TRUE(game.IsShown("chest0/imgCheck"));
  game.Tap("chest0").Wait(1);
  // The coins alone would not show a reward popup that opened with nothing in it.
  EXPECT_FALSE(BoxReward2020::Instance);
  EXPECT_EQ(GameConstan::GetCoin(), coins + 150);
}

TEST(DailyTasks, TheFirstChestTeachesItselfToANewPlayer) {
  Save save = Today({}, /*tutorialDone=*/false);
  OnTasks game{Finish(save, {{1, 2}, {5, 500}})};
  // Taken before both claims, so the 150 at the end also says that tasks 1 and 5 pay no coins.
  const int coins = GameConstan::GetCoin();
  game.Claim(1).Claim(5);
  ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 5));
  // The limit of four steps keeps a lesson that does not end from hanging the test; the checks
  // below then fail instead.
  for (int steps = 0; tools::IsBeingTaught() && steps < 4; ++steps) {
    // The lesson needs time between steps, and until it asks for a spot there is nothing to tap.
    game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5);
    tools::FollowTutorialStep(game);
  }
  game.TakeReward();
  EXPECT_TRUE(Prefs::HasKey(CLAIM_GIFT_DAILYTASK + std::string{"0"}));
  EXPECT_EQ(GameConstan::GetCoin(), coins + 150);
  EXPECT_TRUE(GameSetting::HasTutorial(TUTORIAL_DAILYTASK));
}

TEST(DailyTasks, RollOverInTheOpenPopupAndLeaveNoChestToOpenForNothing) {
  Save save = Today();
  OnTasks game{Finish(save, {{1, 2}, {5, 500}})};
  game.Claim(1).Claim(5);
  game.Tap("chest0");
  game.TakeReward();
  ASSERT_TRUE(Prefs::HasKey(CLAIM_GIFT_DAILYTASK + std::string{"0"}));

  // `Skip` counts in minutes: 720 of them from just after noon cross the end of the day while the
  // popup stays open.
  game.Skip(12 * 60);  // Past midnight.
  EXPECT_EQ(game.Text("txtNumberDone"), "0/8");
  EXPECT_FALSE(Prefs::HasKey(CLAIM_GIFT_DAILYTASK + std::string{"0"}));
  EXPECT_EQ(Prefs::GetString(COUNT_TIME_DAILYTASK), "2030/01/11 23:59:59");
  // Just the hour is compared, since the minutes depend on how long the steps before took.
  EXPECT_EQ(game.Text("TxtTime").substr(0, 2), "23");
  EXPECT_FALSE(game.IsShown("chest0/imgCheck"));
  const int coins = GameConstan::GetCoin();
  game.Tap("chest0").Wait(1);
  EXPECT_FALSE(BoxReward2020::Instance);
  // With no task claimed today the chest is back to showing its contents, as before it was earned.
  EXPECT_TRUE(game.IsShown("Bubble"));
  EXPECT_EQ(GameConstan::GetCoin(), coins);
  for (const auto& row : GameSetting::LstDailyObj) EXPECT_NE(row.perDone, -1.0f);
}

// A player who stays on the map past midnight: the morning's spin counts for the morning, and
// yesterday's progress is gone before it, not after.
TEST(DailyTasks, WhatThePlayerDoesAfterMidnightCountsForTheNewDay) {
  Save save = Today({{3, 3}});  // Group 3 shows task 11, a spin of the wheel.
  // Starting ten minutes before midnight, the skip of 15 lands at 00:05. Task 5 stands at 300 of
  // 500, progress that belongs to the old day.
  OnMap game{Finish(save, {{5, 300}}), {.now = "2030/01/10 23:50:00"}};
  game.Skip(15);  // 00:05, and nothing has opened the map or the tasks since.
  // Has to hold first, or the zero expected of task 5 later would not show that the spin caused
  // the reset.
  ASSERT_EQ(GameSetting::GetScoreDailyTask(5), 300) << "only what counts rolls the day over";

  game.Tap("btnSpin").Until("SpinWheel").Wait(1);
  game.Tap("btnTurn").Wait(7.5f).Tap("btnClam").Wait(1.5f);
  EXPECT_EQ(Prefs::GetString(COUNT_TIME_DAILYTASK), "2030/01/11 23:59:59");
  EXPECT_EQ(GameSetting::GetScoreDailyTask(11), 1);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(5), 0);

  game.Tap("SpinWheel/btnClose").Wait(1).Tap("btnDailyTask").Wait(1.5f);
  ASSERT_TRUE(game.IsShown("DailyTaskController"));
  EXPECT_EQ(GameSetting::GetScoreDailyTask(11), 1) << "opening the tasks keeps the morning";
  EXPECT_EQ(game.Text("TxtTime").substr(0, 2), "23");
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

TEST(DailyTasks, RefreshesGoByVideoThenByGemsThroughTheGroupInTurn) {
  // Group 1 holds 1, 2, 3 and 4; start on 2.
  Save save = Today({{1, 2}}).With([] {
    GameConstan::AddGem("", "", "", 10);
    Prefs::SetInt(DAILYTASK_NUM_WATCHED_F5, 2);  // One video left today.
  });
  OnTasks game{save};
  game.Tap("task2/btnRefesh");
  game.WatchVideo();
  // The third video is the day's last, so the swaps from here on are paid in gems.
  EXPECT_EQ(Prefs::GetInt(DAILYTASK_NUM_WATCHED_F5), 3);
  const int gems = GameConstan::GetGem();
  std::vector<int> shown;
  // Group 1 has one of its four tasks in the list at a time, so the first one found is the one on
  // show. Zero means that none is.
  const auto current = [&] {
    for (int task : {1, 2, 3, 4})
      if (game.IsShown(fmt::format("task{}", task))) return task;
    return 0;
  };
  shown.push_back(current());
  for (int swap = 0; swap < 4; ++swap) {
    game.Tap(fmt::format("task{}/btnRefesh", current())).Wait(0.5f);
    shown.push_back(current());
  }
  // The video led from 2 to 1, and the four paid swaps lead on to 3, 4, 2 and 1: all four tasks
  // come up before the order repeats.
  EXPECT_EQ(shown, (std::vector{1, 3, 4, 2, 1}));
  EXPECT_EQ(GameConstan::GetGem(), gems - 4 * ConnectDB::DailyTaskRefresh.Numprice);
  // The pref holds the position in the group, and the last swap ended on its first task.
  EXPECT_EQ(Prefs::GetInt(SHOW_DAILY_TASK + std::string{"1"}), 1);
}

TEST(DailyTasks, ARefreshWithTooFewGemsAsksForTheDifferenceAndOneWithNothingToSwapTakesNothing) {
  // Each group holds one task, but the second two.
  std::string table = R"({"2": [{"IdTask": 5, "Goal": 500, "RewardType": 15, "RewardNum": 2},
                                {"IdTask": 6, "Goal": 2, "RewardType": 14, "RewardNum": 150}])";
  // The numbers must differ from the second group's 5 and 6: group 1 gets task 1, group 3 gets 13
  // and group 8 gets 18. Doubled braces come out of the format as single ones.
  for (const int group : {1, 3, 4, 5, 6, 7, 8}) {
    table +=
        fmt::format(R"(, "{}": [{{"IdTask": {}, "Goal": 2, "RewardType": 14, "RewardNum": 9}}])",
                    group, group == 1 ? 1 : 10 + group);
  }
  // Declared before the game, so that it starts with this table and is gone before the table is.
  // The brace added here closes the JSON object.
  const Resources::Mount lone{{{"tables/DailyTask.json", table + "}"}}};
  Save save = Today().With([] {
    Prefs::SetInt(DAILYTASK_NUM_WATCHED_F5, 3);
    GameConstan::AddGem("", "", "", 1);
  });
  OnTasks game{save};
  const int gems = GameConstan::GetGem();
  // Group 1 has no other task to offer, so the tap must neither charge nor ask for gems, although
  // one gem would not do.
  game.Tap("task1/btnRefesh").Wait(1);
  EXPECT_FALSE(game.IsShown("ShopAI"));
  EXPECT_EQ(GameConstan::GetGem(), gems);
  EXPECT_TRUE(game.IsShown("task1"));

  // Group 2 could swap 5 for 6, but a single gem is below the price.
  game.Tap("task5/btnRefesh").Wait(1);
  EXPECT_TRUE(game.IsShown("task5"));
  EXPECT_EQ(GameConstan::GetGem(), gems);
  // The suggestion can be looked for just where its popup exists; that nothing is taken holds
  // either way.
  if (UIController::kShopAI.Exists()) {
    EXPECT_TRUE(game.IsShown("ShopAI"));
  }
}

// Over the tasks, the gem suggestion does not lead away to the shop, and a shop that closes leaves
// the map's bars away until the tasks close too.
TEST(DailyTasks, AShopOverThemLeadsNoFurtherAndKeepsTheMapsBarsAway) {
  // Far past the day's three videos, so a refresh has to go by gems.
  OnTasks game{Today().With([] { Prefs::SetInt(DAILYTASK_NUM_WATCHED_F5, 99); })};
  // Adding the negative balance brings the gems to exactly zero.
  GameConstan::AddGem("", "", "", -GameConstan::GetGem());
  game.Tap("task1/btnRefesh").Wait(1);
  ASSERT_TRUE(game.IsShown("ShopAI"));
  EXPECT_FALSE(game.IsShown("objMoreOffer"));
  game.Tap("ShopAI/btnClose").Wait(1);

  const Ref<NaviSlide> sideMenu = Scenes::FindFirst<NaviSlide>();
  // The bars must be away beforehand, or finding them away after the shop closes would say nothing
  // about the shop.
  ASSERT_TRUE(sideMenu && !sideMenu->IsShowing());
  // Opened directly, since the suggestion over the tasks offers no way there.
  UIController::InitPopupShop(ShopController::TAB_IAP_GEM, true);
  game.Wait(1.5f).Tap("Shop(Clone)/btnClose").Wait(1);
  EXPECT_FALSE(ShopController::Instance);
  EXPECT_FALSE(sideMenu->IsShowing());
  game.Tap("btnClose").Wait(1);
  EXPECT_TRUE(sideMenu->IsShowing());
}

// The tasks used to call the map's bars back as they closed, so that the upgrades showed their own
// coins and gems over the map's, dimmed and half hidden.
TEST(DailyTasks, GoToTheUpgradesKeepsTheMapsBarsAwayUntilTheUpgradesClose) {
  OnTasks game{Today()};
  const Ref<NaviSlide> sideMenu = Scenes::FindFirst<NaviSlide>();
  ASSERT_TRUE(sideMenu);
  // Task 5 is not finished, so its button leads to the upgrades instead of claiming.
  game.Tap("task5/btnClaim").Wait(1.5f);
  ASSERT_TRUE(game.IsShown("PopupUpgrade"));
  EXPECT_FALSE(game.IsShown("DailyTaskController"));
  EXPECT_FALSE(sideMenu->IsShowing());
  game.Tap("MainPopup/btnClose").Wait(1.5f);
  // Closing the upgrades may leave the level screen open, which has to go before the map's bars
  // can be expected.
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  EXPECT_TRUE(sideMenu->IsShowing());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A task's name is filled in at run time, so the screens' check of every term cannot see it.
TEST(DailyTasks, EveryTasksNameFitsItsRowInEveryLanguage) {
  // A bound on the numbers to try, not a count: those without a term are skipped. A task numbered
  // above it would go unchecked.
  constexpr int kMostTasks = 40;
  Game game = Game::Sandbox();
  Node& row = game.Open("Prefabs/ItemDailyTask");
  Label& name = *row.Find("txtName")->Get<Label>();
  for (const Language& language : Localisation::Languages()) {
    game.ChooseLanguage(language.name);
    for (int task = 1; task <= kMostTasks; ++task) {
      const std::string term = fmt::format("DailyTask/DailyName{}", task);
      if (!Localisation::HasTerm(term)) continue;
      name.SetTerm(term, {{"0", "500"}});  // The largest goal of any task.
      // The new text is laid out in a frame, so problems with its fit can be collected after it.
      game.Frame();
      EXPECT_THAT(game.TakeProblems(), testing::IsEmpty()) << term << " in " << language.name;
    }
  }
}

}  // namespace
}  // namespace game
