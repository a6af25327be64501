// The first ten levels' tutorials are tapped beside their holes in the journey that plays them;
// these are the ones that come later.

#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "tests/support/game/Holes.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using GameSetting::SetTutorial;

DataManager& Data() { return DataManager::GetInstance(); }

/// A player due to learn about that boost, at the stage that teaches it.
Game LevelTeaching(StageId stage, int boost) {
  return Game::Level(stage, Save{}.With([=] {
    SetTutorial(GameSetting::LevelTutorialKey(stage.world, stage.level), 0);
    Data().GetDataCurrency().SetBooster(BoostOfNumber(boost), 3);
  }));
}

TEST(TutorialHoles, ATapBesideTheHoleOfALaterTutorialIsLost) {
  const std::pair<const char*, std::function<Game()>> lessons[] = {
      {"the second world's coins",
       [] {
         return Game{Save{}.AtLevel(1, 1, 2).Pref("WorldMap", 2).With([] {
           SetTutorial("TUTORIAL_NEW_COIN", 0);
           Data().GetDataWorld(2).FIRSTPLAYMAP2 = WallClock::UtcNow().AddMinutes(-5).ToString();
         })};
       }},
      {"boost 5",
       [] {
         return LevelTeaching({1, 35, 1}, 5);
       }},
      {"boost 4",
       [] {
         return LevelTeaching({2, 14, 1}, 4);
       }},
  };
  for (const auto& [lesson, start] : lessons) {
    SCOPED_TRACE(lesson);
    Game game = start();
    ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 20));
    int lost = 0;
    for (int step = 0; tools::IsBeingTaught() && step < 20; ++step) {
      const TapBeside outcome = TapBesideTheHoleThenFollow(game);
      EXPECT_NE(outcome, TapBeside::TookTheStep) << "step " << step;
      lost += outcome == TapBeside::WasLost;
    }
    EXPECT_FALSE(tools::IsBeingTaught());
    EXPECT_GT(lost, 0);
  }
}

}  // namespace
}  // namespace game
