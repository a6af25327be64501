/*
 * Helpers that the scripts share for acting on targets. A tap on the guide only ends a step, so
 * the button or level behind it is set off from here.
 */
#include "game/tutorials/scripts/Scripts.h"

#include "engine/ui/Button.h"
#include "game/core/setting/Navigation.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/ManageLevel.h"

namespace game::Scripts {

Routine PointAndPress(Lesson lesson, int step, UIFocusTypeCT focus, PosTarget button) {
  co_await lesson->ShowStep(step, Point(focus, button));
  Press(button);
}

void Press(PosTarget button) {
  const Ref<Node> node{FindTarget(button)};
  node->Require<Button>().OnClick({});
}

Routine ScrollTo(PosTarget level) {
  ManageLevel::Instance->Scrollmapv(LevelOfTarget(level).value());
  co_await RealSeconds(0.5f);
}

void TapLevel(PosTarget level) {
  // Levels count from 1 and the list from 0, so level 4 is entry 3.
  ManageLevel::Instance->Drag_Level.at(LevelOfTarget(level).value() - 1)->ClickButton();
}

void ShowLevelScene() {
  GameSetting::isFirstTimeLoginGame = true;
  ManageLevel::Instance->CheckSomeStepOrAutoSelectLevel();
}

}  // namespace game::Scripts
