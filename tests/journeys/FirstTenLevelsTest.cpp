// A stranger's first half hour, from a new save through the first gate.

#include "engine/scene/Camera.h"
#include "engine/storage/Files.h"
#include "game/core/GameData.h"
#include "game/core/setting/Tutorials.h"
#include "game/upgrades/UpgradeOffer.h"
#include "tests/support/game/Game.h"
#include "tests/support/game/Holes.h"
#include "tools/drive/bot/Pupil.h"
#include "tools/drive/bot/Traveller.h"

namespace game {
namespace {

using GameSetting::HasTutorial;
using tools::IsBeingTaught;

constexpr float kWholeJourney = 60 * 60;
constexpr float kRestingShare = 0.3f;
constexpr float kRestingSeconds = 1;

bool IsThroughTheGate() { return HasTutorial("TUTORIAL_LEVEL11"); }

/// Plays until the journey's end, or until `learn` answers false at a step of a tutorial.
void Journey(Game& game, const std::function<bool()>& learn) {
  tools::Traveller traveller{game};
  const Time::Deadline limit{kWholeJourney, true};
  while (!IsThroughTheGate()) {
    ASSERT_FALSE(limit.HasPassed()) << "stuck at level " << GameData::OnGetLevel();
    if (!IsBeingTaught()) {
      traveller.Step();
    } else if (!learn()) {
      return;
    }
  }
}

void ExpectEverythingLearnt() {
  for (const char* flag :
       {"Tutorial11", "Tutorial12", "Tutorial13", "Tutorial15", "Tutorial17", "TUTORIAL_UPGRADE",
        "TUTORIAL_HEART", "TUTORIAL_BOOST_10", "TUTORIAL_BOOST_1"}) {
    EXPECT_TRUE(HasTutorial(flag)) << flag;
  }
}

TEST(FirstTenLevels, TappingWhereTheTutorialsPointLeadsThroughTheGate) {
  Game game;
  Journey(game, [&] {
    const bool knewUpgrades = HasTutorial("TUTORIAL_UPGRADE");
    tools::FollowTutorials(game);
    if (!knewUpgrades && HasTutorial("TUTORIAL_UPGRADE")) {
      const auto isBought = [](const UpgradeOffer& offer) { return offer.level > 1; };
      EXPECT_EQ(std::ranges::count_if(UpgradeOffer::AllOf(1), isBought), 2);
    }
    return true;
  });
  ExpectEverythingLearnt();
  for (const char* flag : {"TUTORIAL_NEXT_LEVEL", "TUTORIAL_TIPS", "TUTORIAL_COLLECT_KEY"}) {
    EXPECT_TRUE(HasTutorial(flag)) << flag;
  }
}

TEST(FirstTenLevels, TappingAtRandomDuringTheTutorialsGetsThereToo) {
  Game game{Save{}, {.size = {1024, 768}}};
  RandomStream random{7};
  Journey(game, [&] {
    const Vec2 spot = Screen::Size() * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
    // Some presses rest a while, as a player's do: the resort's tutorial asks for one.
    if (random.Range(0.0f, 1.0f) < kRestingShare) {
      game.Hold(spot, kRestingSeconds);
    } else {
      game.Tap(spot);
    }
    return true;
  });
  ExpectEverythingLearnt();
}

// At each step that waits for its hole, a tap in the far corner is lost on the dim. Where the step
// also takes a tap anywhere, that tap ends the tutorial and leaves the screen under it open.
TEST(FirstTenLevels, ATapBesideTheHoleNeverTakesTheStep) {
  Game game;
  std::map<TapBeside, int> outcomes;
  Journey(game, [&] {
    const bool wasUpgrading = game.IsShown("PopupUpgrade");
    const TapBeside outcome = TapBesideTheHoleThenFollow(game);
    ++outcomes[outcome];
    EXPECT_NE(outcome, TapBeside::TookTheStep) << "at level " << GameData::OnGetLevel();
    if (outcome == TapBeside::EndedIt) {
      EXPECT_TRUE(wasUpgrading);
      EXPECT_TRUE(game.IsShown("PopupUpgrade"));
    }
    return !HasFailure();
  });
  EXPECT_GT(outcomes[TapBeside::WasLost], 15);
  EXPECT_EQ(outcomes[TapBeside::EndedIt], 1);  // The upgrade screen's close button.
  ExpectEverythingLearnt();
}

// The player quits at the first step of a tutorial, at the next launch at its second, and so on,
// and starts counting afresh whenever a tutorial has been completed.
TEST(FirstTenLevels, QuittingAtAnyStepNeverLocksThePlayerOut) {
  const Files::TemporaryFolder data;
  std::string lastProgress;
  int tapsBeforeQuitting = 0;
  for (int launch = 0;; ++launch) {
    ASSERT_LT(launch, 200) << "stuck at " << lastProgress;
    Game game{Save{}, {.launch = {.dataFolder = data.Path()}}};
    const std::string progress = Prefs::GetString("tutorial_i");
    tapsBeforeQuitting = progress == lastProgress ? tapsBeforeQuitting + 1 : 0;
    lastProgress = progress;

    int taps = 0;
    Journey(game, [&] {
      taps += tools::FollowTutorials(game, std::min(1, tapsBeforeQuitting));
      return taps < tapsBeforeQuitting;
    });
    if (HasFatalFailure()) return;
    if (IsThroughTheGate()) return ExpectEverythingLearnt();
  }
}

}  // namespace
}  // namespace game
