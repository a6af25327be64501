#pragma once

#include "game/core/BoostType.h"
#include "game/tutorials/MoreTutorialBase.h"

/// The scripted tutorials. Input is blocked from a script's first line to its last, and they wait
/// in real seconds because many play over a paused game.
namespace game::Scripts {

using Lesson = Ref<MoreTutorialBase>;

/// The hand asks for a tap on the target.
constexpr Cue Point(UIFocusTypeCT focus, PosTarget target) {
  return {.focus = focus, .target = target, .exit = Cue::Exit::Hole, .hasHand = true};
}

/// The target is only shown, and a tap anywhere goes on.
constexpr Cue Explain(UIFocusTypeCT focus, PosTarget target) {
  return {.focus = focus, .target = target};
}

/// Points at a button and, when the player taps it, presses it.
Routine PointAndPress(Lesson lesson, int step, UIFocusTypeCT focus, PosTarget button);
void Press(PosTarget button);
/// Brings a level of the map into view.
Routine ScrollTo(PosTarget level);
void TapLevel(PosTarget level);
/// Leaves it to the map to open the screen of the level that comes next.
void ShowLevelScene();

// InLevel.cpp
bool IsLevelInFullSwing();
bool IsMaxComboShowing();
bool IsConditionNew();
bool Owns(BOOST_TYPE boost);
Routine TutorialBurn(Lesson lesson);
Routine TutorialTips(Lesson lesson);
Routine TutorialMaxCombo(Lesson lesson);
Routine TutorialCondition(Lesson lesson);
Routine TutorialNeedMoreTime(Lesson lesson);
Routine TutorialNeedMoreCus(Lesson lesson);
Routine ShowTutNSC(Lesson lesson);

// MapGifts.cpp
Routine TutorialBoot(Lesson lesson, int boost);
Routine TutorialInfinityHeart(Lesson lesson);

// MapScreens.cpp
bool IsShortOfKeys();
Routine TutorialLevel2(Lesson lesson);
Routine TutorialLevel11(Lesson lesson);
Routine TutorialReplay(Lesson lesson);
Routine TutorialUpgrade(Lesson lesson);
Routine TutorialShop(Lesson lesson);
Routine TutorialDailyWeeklyGift(Lesson lesson);
Routine TutorialSocial(Lesson lesson);
Routine TutorialAskHeartSocial(Lesson lesson);
Routine TutorialDailyTask(Lesson lesson);
Routine TutorialNewCoin(Lesson lesson);
Routine TutorialSSP(Lesson lesson);

// Decoration.cpp
bool IsDecorationNew();
/// On the map it leads to the resort, and there it goes on when it is started again.
Routine TutorialDecorate(Lesson lesson);

}  // namespace game::Scripts
