// The tutorials that break into a level the first time that something happens.

#include "engine/base/Enum.h"
#include "engine/skeleton/Animator.h"
#include "engine/text/Phrase.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/hud/TopBar.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/tutorials/scripts/Scripts.h"

namespace game::Scripts {
namespace {

using namespace GameSetting;
using Focus = UIFocusTypeCT;

// What a level condition needs for its lesson: the flag that marks it as seen and the term of the
// text. Each condition is thus taught once on its own.
struct ConditionLesson {
  int condition;
  std::string_view flag;
  std::string_view term;
};

constexpr ConditionLesson kConditions[] = {
    {kConditionNoTrash, PlayerPrefKey::TUT_NOTRASH, "Tus15"},
    {kConditionNoBurn, PlayerPrefKey::TUT_NOBURN, "Tus13"},
    {kConditionNoLeave, PlayerPrefKey::TUT_NOCUSLEAVE, "Tus16"},
};

// Null if the level's condition is not in the table, so the result has to be tested before it is
// used.
const ConditionLesson* LessonOfCondition() {
  const auto* found = std::ranges::find(kConditions, Condition_Level, &ConditionLesson::condition);
  return found == std::end(kConditions) ? nullptr : found;
}

Ref<ItemClickBase> FirstBurntStation() {
  for (const Ref<ItemClickBase>& station : ManageRestarant::Instance->LstItemClick) {
    if (station->IsBurnt()) return station;
  }
  return nullptr;
}

// Any goal other than coins or likes takes the last term. The number goes in as the argument named
// "0", so a goal of 250 is passed as the text "250".
engine::Phrase GoalLine() {
  const char* term = Type_Level == kGoalCoins   ? "Levscreen5"
                     : Type_Level == kGoalLikes ? "Levscreen3"
                                                : "Levscreen6";
  return engine::Phrase{term, {{"0", std::to_string(GOAL)}}};
}

/// The offer has just been opened.
Routine UseOwnedBoost(Lesson lesson, int step, PosTarget button) {
  co_await RealSeconds(0.6f);
  co_await PointAndPress(lesson, step, Focus::Button, button);
  lesson->Complete();
}

}  // namespace

// The instance is tested first, since _endGame is read through it. Both pause switches have to be
// off.
bool IsLevelInFullSwing() {
  return GameManage::Instance && !GameManage::Instance->_endGame && !isOnPause && !isPauseGame;
}

// The target must be found as well, because TutorialMaxCombo points at it.
bool IsMaxComboShowing() { return IsLevelInFullSwing() && FindTarget(PosTarget::comboMax); }

bool IsConditionNew() { return LessonOfCondition() && !HasTutorial(LessonOfCondition()->flag); }

bool Owns(BOOST_TYPE boost) {
  return DataManager::GetInstance().GetDataCurrency().GetBooster(boost) > 0;
}

Routine TutorialBurn(Lesson lesson) {
  TutorialManage::TutorialBurn = true;
  const Ref<ItemClickBase> station = FirstBurntStation();
  // The lines below use the station without another test, so they rely on GiveUp not coming back
  // here.
  if (!station) co_await lesson->GiveUp("nothing is burnt");
  // The two enums are matched by the names of their values, so each station position that can burn
  // needs a PosTarget of the same name.
  const PosTarget place = EnumNamed<PosTarget>(EnumName(station->TypePos)).value();
  while (station->IsBurnt()) {  // It takes two quick taps.
    co_await lesson->ShowStep(0, Point(Focus::Circle, place));
    // The tap only ends the step, so the station's action is called here. If the station is still
    // burnt afterwards, step 0 is shown again.
    station->RestaurantAction();
  }
  lesson->Complete();
}

Routine TutorialTips(Lesson lesson) {
  TutorialManage::DontMoveCus = true;
  co_await lesson->ShowStep(0, Explain(Focus::Circle, PosTarget::coinTips));
  lesson->Complete();
}

Routine TutorialMaxCombo(Lesson lesson) {
  TutorialManage::DontMoveCus = true;
  const Ref<Animator> celebration = TopBar::instance->ObjSkeletonAnim8();
  // Holds the celebration still while the player reads, so that it cannot run out under the step
  // that points at it.
  celebration->timeScale = 0;
  co_await lesson->ShowStep(0, Explain(Focus::Button, PosTarget::comboMax));
  // Tested again because the animator may have gone during the wait.
  if (celebration) celebration->timeScale = 1;
  lesson->Complete();
}

Routine TutorialCondition(Lesson lesson) {
  // Copied before the wait, so that the text and the flag belong to the same condition. The
  // pointer is not null here as long as IsConditionNew has just agreed to the start.
  const ConditionLesson condition = *LessonOfCondition();
  lesson->Say(engine::Phrase{std::string{condition.term}});
  co_await lesson->ShowStep(0, Explain(Focus::Circle, PosTarget::coditionTopbar));
  // The catalogue row has no flag, so the condition's own is set in place of Complete. Having seen
  // the lesson on trash leaves the one on burning still due.
  SetTutorial(condition.flag);
}

Routine TutorialNeedMoreTime(Lesson lesson) {
  co_await RealSeconds(0.3f);
  StopAllAudio();
  co_await lesson->ShowStep(0, Explain(Focus::Circle, PosTarget::modeTopBar));
  // Opens the offer that holds the button of step 1, so it has to come before UseOwnedBoost.
  GameManage::Instance->InitNeedBuyTimer();
  co_await UseOwnedBoost(lesson, 1, PosTarget::ButtonNeedMore);
}

Routine TutorialNeedMoreCus(Lesson lesson) {
  co_await RealSeconds(0.3f);
  StopAllAudio();
  // Puts the goal in front of the step's own words, and has to be set before the step is shown.
  lesson->Say(GoalLine().Then(" ").Then(lesson->WordsOf(0)));
  co_await lesson->ShowStep(0, Explain(Focus::Button, PosTarget::TxtCoinTopBar));
  UIGameplayManager::Instance->onShowNMC();
  co_await UseOwnedBoost(lesson, 1, PosTarget::ButtonNeedMore);
}

// Not a coroutine itself: it hands on the one from UseOwnedBoost. Nothing is explained first, so
// the button is step 0.
Routine ShowTutNSC(Lesson lesson) { return UseOwnedBoost(lesson, 0, PosTarget::ButtonNSC); }

}  // namespace game::Scripts
