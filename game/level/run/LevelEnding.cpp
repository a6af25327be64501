/*
 * Takes a level from its last moment to the win screen, the lose screen or an offer to go on.
 * EndGame settles a level that ran out by comparing the goal's counter with GOAL, while
 * BreakCondition handles a broken condition and offers a second chance unless that boost has been
 * used. The delayed steps run as routines kept in `pending`, which together with _endGame tells
 * LevelClock that an ending is under way.
 */
#include "game/level/run/LevelEnding.h"

#include "engine/audio/Audio.h"
#include "engine/base/Enum.h"
#include "game/core/GameConstan.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/hud/TopBar.h"
#include "game/level/result/GameWin.h"
#include "game/level/run/LevelRules.h"
#include "game/level/run/SeasonPassTry.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

using namespace GameSetting;

/// Real seconds in which the player sees what broke the condition.
constexpr float kFailureSeconds = 3.5f;
constexpr int kLostForGood = 1;

}  // namespace

REGISTER_COMPONENT(LevelEnding);

// Both halves are needed: `pending` covers the waits before _endGame is set, and _endGame covers
// the time after the routine has finished. Otherwise the clock could start a second ending.
bool LevelEnding::IsUnderWay() const { return level->_endGame || pending.IsRunning(); }

void LevelEnding::Discard() {
  StopAllRoutines();
  // Set even though nothing is settled, so that LevelClock leaves the level alone from now on.
  level->_endGame = true;
}

void LevelEnding::EndGame() { pending = StartRoutine(Settle()); }

Routine LevelEnding::Settle() {
  co_await NextFrame();
  co_await Until([] { return !isPauseGame; });
  DestroyAllCus();
  OnPauseGame();
  level->_endGame = true;
  const LevelGoal* goal = StageGoal();
  if (!goal) co_return;
  // Reaching the goal exactly is a win: with GOAL at 300, a counter of 300 wins and 299 leads to
  // the offer.
  if (goal->counter >= GOAL) {
    Win();
  } else {
    OnCheckInitBoostNM();
  }
}

void LevelEnding::OnCheckInitBoostNM() {
  // Each tutorial opens its offer when it ends.
  if (IsTimedLevel()) {
    if (Lessons::Start(TypeMoreTutorial::TutorialNeedMoreTime)) return;
    InitNeedBuyTimer();
  } else {
    if (Lessons::Start(TypeMoreTutorial::TutorialNeedMoreCus)) return;
    UIGameplayManager::Instance->onShowNMC();
  }
}

void LevelEnding::InitNeedBuyTimer() {
  ClearRestaurant();
  UIGameplayManager::Instance->onShowNMT();
}

void LevelEnding::Win() {
  ClearRestaurant();
  OnPauseGame();
  UIGameplayManager::Instance->ShowLockClick(true);
  level->_endGame = true;
  pending = StartRoutine(startAnimGameWin());
}

Routine LevelEnding::startAnimGameWin() {
  co_await Seconds(0.5f);
  Audio::SetMixerVolume(kMusicGroup, Audio::kSilentDecibels);
  isGamewin = true;
  InitGameWin();
}

void LevelEnding::InitGameWin() {
  UIGameplayManager::Instance->ShowLockClick(false);
  isNeedTimer = false;
  MyFirebaseTracking::TrackingGamewin();
  level->StopCountTimes();
  // Filled in before the screen is opened, so that the season points are there when it comes up.
  GameWin::PointSSPWin = SeasonPassTry::RecordWin();
  UIGameplayManager::Instance->onShowGamewin();
}

void LevelEnding::BreakCondition(LEVEL_TYPE condition) {
  OnPauseGame();
  // With the boost used, a broken condition leads to the loss. Without it, the first break leads
  // to the chance popup, and further ones are ignored while isShowChane is set.
  if (isShowChane && !isUsedChanceBoost) return;  // The offer that is open decides.
  ShowFailure(condition);
  pending = StartRoutine(isUsedChanceBoost ? OnShowGameLost() : OnShowChancePopup(condition));
}

void LevelEnding::ShowFailure(LEVEL_TYPE condition) {
  // While the burn tutorial runs in the first restaurant, the player is shown no failure note;
  // OnShowChancePopup waits for that tutorial to end before it opens the offer.
  const bool leftToTutorial = condition == LEVEL_TYPE::NO_BURN && !isUsedChanceBoost &&
                              IDRestaurant == GameConstan::IDRes1 && Lessons::TutorialBurn;
  if (leftToTutorial) return;
  if (const Ref<Lessons> overlay = Lessons::Current()) overlay->BlockWithoutFocus();
  if (condition == LEVEL_TYPE::NO_BURN) ConditionBurn();
  TopBar::instance->RotateIfinish();
  TopBar::instance->NoteIsfinish->ChangeContent(OnGetGoalDescription(condition));
}

/// Points at a burnt station, but not at the one that it showed last time.
void LevelEnding::ConditionBurn() {
  constexpr PrefValue<int> kLastShown{"BurnCondition", 1000};
  const auto& stations = ManageRestarant::Instance->LstItemClick;
  for (int index = 0; index < stations.Size(); ++index) {
    // With stations 1 and 4 burnt and 1 shown last, 4 gets the focus and is stored, and the next
    // time it is 1 again. If the only burnt station is the one shown last, none is pointed at.
    if (!stations[index]->IsBurnt() || index == kLastShown) continue;
    if (const Ref<Lessons> overlay = Lessons::Current())
      overlay->FocusStation(EnumName(stations[index]->TypePos));
    kLastShown = index;
    return;
  }
}

Routine LevelEnding::OnShowChancePopup(LEVEL_TYPE condition) {
  co_await RealSeconds(kFailureSeconds);
  co_await Until([] { return !Lessons::TutorialBurn && !isPauseGame; });
  // Ends the top bar's running animation before the popup opens.
  TopBar::instance->tween.Complete();
  UIGameplayManager::Instance->onShowChance(condition);
  Lessons::Start(TypeMoreTutorial::TutorialNSC);
  isShowChane = true;
}

Routine LevelEnding::OnShowGameLost() {
  co_await RealSeconds(kFailureSeconds);
  InitGameLose(kLostForGood);
}

void LevelEnding::InitGameLose(int typelost) {
  // Set before the pause test, so that the level counts as ended even while the loss waits.
  // LoseOnResume then calls this method again, and with isPauseGame cleared it runs through to the
  // lose screen.
  level->_endGame = true;
  if (isPauseGame) {
    pending = StartRoutine(LoseOnResume(typelost));
    return;
  }
  OnPauseGame();
  AudioManage::StopMusic();
  MyFirebaseTracking::TrackingGamelose(typelost);
  level->StopCountTimes();
  ClearRestaurant();
  UIGameplayManager::Instance->ShowLockClick(false);
  UIGameplayManager::Instance->onShowGameLose();
  SeasonPassTry::RecordLoss();
}

Routine LevelEnding::LoseOnResume(int typelost) {
  // The pause screen also gives way to other popups, under which the game stays paused.
  co_await Until([] { return !isPauseGame && !isOnPause; });
  InitGameLose(typelost);
}

void LevelEnding::ClearRestaurant() {
  DestroyAllCus();
  // CustomerSpawner compares this count with the number of seats; left as it was, it would hold
  // back new customers from an empty restaurant if the level goes on.
  level->CountCusInit = 0;
}

}  // namespace game
