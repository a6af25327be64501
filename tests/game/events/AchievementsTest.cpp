/*
 * Checks the awards from both sides: the list where tiers are claimed for gems, and the notice
 * that announces newly reached ones. Scoring sets the scores and clears what was announced for
 * those awards, so their tiers count as new. OnAwards then waits out the notice and opens the list
 * from the menu, while the notice tests start on the map or call ComposeAnnouncement in a sandbox.
 * Claimed tiers and announced tiers are recorded apart, so one can move without the other.
 */
#include "game/core/PlayerPrefKey.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/AchievementControl.h"
#include "game/events/achievementNotice.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

DataAchievement& Awards() { return DataManager::GetInstance().GetDataAchievement(); }
// The highest tier of an award that the player has been told of, kept under the shared key
// followed by the ID. An award with no record gives 0.
int Announced(int id) {
  return Prefs::GetInt(PlayerPrefKey::ShowAchievementNum + std::to_string(id));
}

/// A player with these scores, who has been told of every tier but theirs.
Save Scoring(std::initializer_list<std::pair<int, int>> scores) {
  return Regular(23).With([=] {
    for (const auto& [id, score] : scores) {
      Awards().SetScoreAchiment(id, score);
      // Without this the notice would take the tiers as already told and stay silent, whatever the
      // score.
      Prefs::DeleteKey(PlayerPrefKey::ShowAchievementNum + std::to_string(id));
    }
  });
}

struct OnAwards : OnMap {
  explicit OnAwards(const Save& save) : OnMap{save} {
    // The waits and the closed level screen leave the map free, so that the menu can be tapped
    // whatever greeted the player on the way in.
    Until("UIMapHandle").Wait(6);  // The notice, if any, has gone.
    if (IsShown("LevelScreen")) Tap("btnClose").Wait(1);
    Tap("btnMenu").Wait(0.5f).Tap("btnAchievement").Wait(1.5f);
  }
  // Needs a tier that can be claimed and a row in view. It ends when the row has settled on its
  // next tier, so names and progress can be read straight after.
  OnAwards& Claim(int id) {
    Tap(fmt::format("achievement{}/btnClaim", id));
    TakeReward();
    Wait(2.5f);  // The next tier slides in.
    return *this;
  }
};

TEST(Achievements, OpenFromTheMenuWithWhatCanBeClaimedFirst) {
  // A score of 250 is ten times the first goal, so the row has to cap its progress at 25/25, and
  // the award has to lead the list although its ID is 2.
  OnAwards game{Scoring({{2, 250}})};  // Crowd Pleaser's first tier is at 25.
  ASSERT_TRUE(game.IsShown("AchievementControl"));
  EXPECT_EQ(ConnectDB::ListAchivementObj.front().archivnetType, 2);
  EXPECT_EQ(game.Text("achievement2/txtNameNomal"), "Crowd Pleaser I");
  EXPECT_EQ(game.Text("achievement2/txtProcessNomal"), "25/25") << "no more than the goal is shown";
  EXPECT_TRUE(game.Get("achievement2/btnClaim").IsTappable());
  EXPECT_FALSE(game.Get("achievement1/btnClaim").IsTappable());
  EXPECT_EQ(game.Text("achievement1/txtContentNomal"), "Come back on 3 days");

  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("AchievementControl"));
  EXPECT_TRUE(game.Get("btnMenu").IsTappable());
}

TEST(Achievements, TiersAreClaimedOneAtATimeEachForItsOwnGems) {
  OnAwards game{Scoring({{2, 120}})};  // Past the first two tiers, at 25 and 100.
  const int gems = GameConstan::GetGem();
  // The second tap must not claim again. The score has passed the second tier as well, so a double
  // claim would show as level 2 and as gems from both rewards.
  game.TapTwice("achievement2/btnClaim");
  game.TakeReward();
  game.Wait(2.5f);
  EXPECT_EQ(GameConstan::GetGem(), gems + ConnectDB::_tableAchievement.at(2).Reward1);
  EXPECT_EQ(Awards().GetLevelDoneAchiment(2), 1);
  EXPECT_EQ(game.Text("achievement2/txtNameNomal"), "Crowd Pleaser II");
  // The score of 120 is again capped, now at the second tier's goal.
  EXPECT_EQ(game.Text("achievement2/txtProcessNomal"), "100/100");

  game.Claim(2);
  EXPECT_EQ(GameConstan::GetGem(), gems + ConnectDB::_tableAchievement.at(2).Reward1 +
                                       ConnectDB::_tableAchievement.at(2).Reward2);
  EXPECT_EQ(game.Text("achievement2/txtNameNomal"), "Crowd Pleaser III");
  // Two tiers were reached and two were claimed, so the third is named but cannot be taken yet.
  EXPECT_FALSE(game.Get("achievement2/btnClaim").IsTappable());
}

TEST(Achievements, TheLastTierEndsCompletedAtTheBottom) {
  // Four tiers are already claimed, which leaves the fifth on offer, and a score of 2500 is enough
  // for it.
  OnAwards game{Scoring({{2, 2500}}).With([] { Awards().SetLevelDoneAchiment(2, 4); })};
  const int gems = GameConstan::GetGem();
  EXPECT_EQ(game.Text("achievement2/txtNameNomal"), "Crowd Pleaser V");
  game.Claim(2).Wait(2);
  EXPECT_EQ(GameConstan::GetGem(), gems + ConnectDB::_tableAchievement.at(2).Reward5);
  EXPECT_EQ(ConnectDB::ListAchivementObj.back().archivnetType, 2);
  // The finished award has moved to the end while the view has not followed, so its row is out of
  // sight.
  EXPECT_FALSE(game.IsShown("achievement2"));  // The list stays where it was.
  // Each flick drags 400 upwards, and twelve of them are meant to reach the end of the list from
  // wherever it stood. The short wait keeps them apart.
  for (int flick = 0; flick < 12; ++flick) game.Drag({640, 560}, {640, 160}, 0.3f).Wait(0.3f);
  game.Wait(1);
  EXPECT_EQ(game.Text("achievement2/txtNameNomal"), "Crowd Pleaser V");
  EXPECT_EQ(game.Text("achievement2/textCompletedNomal"), "Completed!");
  EXPECT_FALSE(game.IsShown("achievement2/btnClaim"));
}

TEST(Achievements, TheLobsterTrapHasItsOwnTerms) {
  OnAwards game{Scoring({{11, 60}})};
  EXPECT_EQ(game.Text("achievement11/txtNameNomal"), "Lobster Trap I");
  EXPECT_EQ(game.Text("achievement11/txtContentNomal"), "Serve 50 specials at Seafood Buffet");
}

TEST(AchievementNotice, AnnouncesEachTierOnceAndNamesTheHighestNewOne) {
  // No map is needed, as the announcement is composed by a direct call. A score of 120 passes the
  // goals at 25 and 100, 60 passes Full House's first at 50, and 1 reaches nothing.
  const Game game = Game::Sandbox(Scoring({{2, 120}, {3, 60}, {4, 1}}));
  // Crowd Pleaser reaches I and II, Full House I: all recorded, the label names the last.
  EXPECT_EQ(achievementNotice::ComposeAnnouncement(), "Full House I");
  EXPECT_EQ(Announced(2), 2);
  EXPECT_EQ(Announced(3), 1);
  EXPECT_EQ(Announced(4), 0);
  // The first call recorded all that it found, so a second one with the same scores has nothing to
  // tell.
  EXPECT_EQ(achievementNotice::ComposeAnnouncement(), "");

  // Both awards pass all their tiers at once. The label names the later one, while 11 is still
  // recorded up to tier 5 and will not be announced afterwards.
  for (const int id : {11, 13}) {
    Awards().SetScoreAchiment(id, 100'000);
    Prefs::DeleteKey(PlayerPrefKey::ShowAchievementNum + std::to_string(id));
  }
  EXPECT_EQ(achievementNotice::ComposeAnnouncement(), "Master of Seafood Buffet V");
  EXPECT_EQ(Announced(11), 5);
}

TEST(AchievementNotice, ShowsOnTheMapAndATapOpensTheAwards) {
  OnMap game{Scoring({{2, 30}})};
  ASSERT_TRUE(game.IsShown("achievementNotice"));
  EXPECT_EQ(game.Text("txtConten"), "Crowd Pleaser I");
  game.Tap("btnNotice").Wait(1.5f);
  EXPECT_FALSE(game.IsShown("achievementNotice"));
  EXPECT_TRUE(game.IsShown("AchievementControl"));
  // Longer than the notice would have stayed, to show that its time running out does not close the
  // awards it opened.
  game.Wait(6);
  EXPECT_TRUE(game.IsShown("AchievementControl"));
}

TEST(AchievementNotice, TheCupDipsAndGrowsBackEachTimeTheNoticeShows) {
  Game game = Game::Sandbox();
  Node& notice = game.Open("Prefabs/achievement");  // It has shown once, and grown back.
  EXPECT_FLOAT_EQ(notice.GetInChildren<UIAchievement>()->GetNode().scale.x, 1);
  // Switching the node off and on shows the notice again, which must restart the cup's animation.
  // It is caught small after 0.1 seconds and back at full size a second later.
  notice.SetActive(false);
  notice.SetActive(true);
  const Node& cup = notice.GetInChildren<UIAchievement>()->GetNode();
  game.Wait(0.1f);
  EXPECT_LT(cup.scale.x, 0.9f);
  game.Wait(1);
  EXPECT_FLOAT_EQ(cup.scale.x, 1);
}

TEST(Achievements, ThePlatformsListSaysOfflineThatItNeedsTheInternet) {
  // The same tap is made with and without a connection, so the warning has to depend on the
  // connection and not merely on the tap.
  for (const bool offline : {true, false}) {
    Game::Options options;
    options.offline = offline;
    OnMap game{Regular(), options};
    game.Open("Prefabs/GGAchievement");
    game.Tap("GGAchievement(Clone)").Wait(1);
    EXPECT_EQ(game.IsShown("UINoInternetHandle"), offline);
  }
}

TEST(AchievementNotice, GoesByItselfAndComesBackOnlyForSomethingNew) {
  OnMap game{Scoring({{2, 30}})};
  ASSERT_TRUE(game.IsShown("achievementNotice"));
  game.Wait(5.5f);
  EXPECT_FALSE(game.IsShown("achievementNotice"));
  EXPECT_FALSE(achievementNotice::Showing);
  // The map looks again as its popups close.
  const auto openAndCloseTasks = [&] {
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    game.Tap("btnDailyTask").Wait(1.5f).Tap("btnClose").Wait(1);
  };
  // The score goes from 30 to 31, still between the goals at 25 and 100, so a changed score
  // without a new tier must stay quiet.
  Awards().AddScoreAchiment(2, 1);
  openAndCloseTasks();
  EXPECT_FALSE(game.IsShown("achievementNotice"));
  // The save counts every tier of this award as told, so the record has to go before reaching the
  // first one can be news.
  Prefs::DeleteKey(PlayerPrefKey::ShowAchievementNum + std::string{"3"});
  Awards().AddScoreAchiment(3, 50);  // Full House's first tier.
  openAndCloseTasks();
  EXPECT_TRUE(game.IsShown("achievementNotice"));
  EXPECT_EQ(game.Text("txtConten"), "Full House I");
}

}  // namespace
}  // namespace game
