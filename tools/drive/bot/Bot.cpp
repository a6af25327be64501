/*
 * Plays a running level by taps until a condition holds or time runs out. Cook checks that a level
 * can be played, then hands IsLevelOver to CookUntil as the stopping condition and reads the
 * result from the level's shared state. On each pass of CookUntil a tutorial step goes first;
 * otherwise Eyes supplies a view, ChooseMove picks from it and Hand taps.
 */
#include "tools/drive/bot/Bot.h"

#include "engine/scene/Camera.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/level/GameManage.h"
#include "game/level/run/LevelRules.h"
#include "tools/drive/bot/Eyes.h"
#include "tools/drive/bot/Plan.h"
#include "tools/drive/bot/Pupil.h"

namespace tools {
namespace {

using namespace game::GameSetting;

constexpr float kLongestLevel = 15 * 60;
constexpr float kGlanceSeconds = 0.05f;
/// Even a slow player's double tap is quick enough to count.
constexpr float kSlowestDoubleTap = 0.4f;

/// Keeps taps to the player's pace.
class Hand {
 public:
  Hand(Driver& driver, float tapsPerSecond) : driver{driver}, interval{1 / tapsPerSecond} {}

  bool IsReady() const { return rested.HasPassed(); }

  void Do(const Move& move) {
    const Vec2 spot = Camera::WorldToScreen(move.target->WorldRect().Centre());
    // The rest is counted from before the first tap, and a double tap costs two intervals: at 3
    // taps a second, about 0.67 s instead of 0.33 s.
    rested = Time::Deadline{interval * (move.twice ? 2 : 1), true};
    // At 2 taps a second the interval is 0.5 s, so the second tap comes after 0.4 s instead.
    const Time::Deadline second{std::min(interval, kSlowestDoubleTap), true};
    driver.Tap(spot);
    if (!move.twice) return;
    driver.WaitFor([&] { return second.HasPassed(); }, kSlowestDoubleTap);
    driver.Tap(spot);
  }

 private:
  Driver& driver;
  float interval;
  Time::Deadline rested;
};

}  // namespace

bool IsLevelOver() {
  const Ref<game::GameManage> level = game::GameManage::Instance;
  if (!level) return true;
  return !IsBeingTaught() && (level->_endGame || (isShowChane && !isUsedChanceBoost));
}

bool CookUntil(Driver& driver, const std::function<bool()>& isDone, float seconds,
               const BotSkill& skill) {
  Eyes eyes{skill.reactionSeconds};
  Hand hand{driver, skill.tapsPerSecond};
  Cookbook cookbook;
  const Time::Deadline end{seconds, true};
  while (!isDone()) {
    // Tested after isDone, so a goal reached just as time runs out still counts.
    if (end.HasPassed()) return false;
    if (IsBeingTaught()) {
      FollowTutorialStep(driver);
      continue;
    }
    std::optional<Move> move;
    if (isStartGame && !isOnPause && !isNeedTimer && game::GameManage::Instance) {
      // The eyes look on every running pass, even while the hand rests; only the choice waits.
      const View view = eyes.Look();
      if (hand.IsReady()) move = ChooseMove(view, cookbook);
    }
    if (move) {
      hand.Do(*move);
    } else {
      driver.WaitFor([&] { return isDone(); }, kGlanceSeconds);
    }
  }
  return true;
}

LevelResult Cook(Driver& driver, const BotSkill& skill) {
  if (!game::GameManage::Instance) throw std::runtime_error{"no level is running"};
  if (driver.app.IsPaused()) throw std::runtime_error{"the game is in the background"};
  if (!CookUntil(driver, IsLevelOver, kLongestLevel, skill)) {
    throw std::runtime_error{"the level did not end"};
  }
  const game::LevelGoal* goal = game::StageGoal();
  const int score = goal ? goal->counter : 0;
  // The win flag gets up to a second to appear, so a lost level takes that whole wait.
  return {.won = driver.WaitFor([] { return isGamewin; }, 1), .score = score, .goal = GOAL};
}

}  // namespace tools
