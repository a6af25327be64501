// The way from the map to the resort, through building its first object, and back.

#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/decoration/SelectOptionController.h"
#include "game/maphub/ButtonMap.h"
#include "game/tutorials/scripts/Scripts.h"

namespace game::Scripts {
namespace {

using namespace GameSetting;
using namespace PlayerPrefKey;
using Focus = UIFocusTypeCT;
using enum PosTarget;

constexpr float kBeatSeconds = 0.3f;

bool IsInResort() { return GameSetting::STATUSGAME == STATUSGAME::SceneDecorate; }

// Remembers the count of picks on entry and waits for any increase, so earlier picks do not
// matter: with 2 on entry, the third ends the wait. Input is blocked again afterwards, because the
// caller had opened it for the long press.
Routine UntilPicked(Lesson lesson) {
  const int before = lesson->picks;
  co_await Until([&] { return lesson->picks > before; });
  TutorialManage::Instance->OnClear();
  TutorialManage::Instance->SetBlockInput(true);
}

/// The player picks a look in the picker itself, and then confirms it. Takes that step and the
/// next.
Routine ChooseALook(Lesson lesson, int step) {
  co_await lesson->Expect("the picker", [] { return bool{SelectOptionController::Instance}; });
  co_await RealSeconds(kBeatSeconds);
  co_await lesson->ShowStep(step, {.exit = Cue::Exit::None});
  TutorialManage::Instance->LeaveOnlyTheGuide();

  // Counted only once the step is up. The wait also ends when the picker goes away, or closing it
  // would leave the script waiting for good.
  const int before = lesson->picks;
  co_await Until([&] { return lesson->picks > before || !SelectOptionController::Instance; });
  if (lesson->picks == before) co_await lesson->GiveUp("the picker was closed");
  TutorialManage::Instance->SetBlockInput(true);
  co_await RealSeconds(kBeatSeconds);
  // Called with 5, this routine takes steps 5 and 6, and with 9 it takes 9 and 10, so the callers
  // go on at 7 and 11.
  co_await PointAndPress(lesson, step + 1, Focus::Circle, btnChoose);
}

Routine LeadToResort(Lesson lesson) {
  TutorialManage::CantTapAndHold = true;
  co_await lesson->ShowStep(0, Point(Focus::Circle, ButtonDecorate));
  // Stored before the press, because the press leaves the map.
  SetTutorial(TUTORIAL_DECORATE_MAP);
  ButtonMap::Instance->ClickBtnResort();
}

Routine BuildFirstObject(Lesson lesson) {
  co_await RealSeconds(1.5f);
  co_await lesson->ShowStep(1, Explain(Focus::none, NONE));
  co_await lesson->ShowStep(2, Explain(Focus::none, NONE));
  co_await PointAndPress(lesson, 3, Focus::Circle, btnMissionDecorate);
  co_await RealSeconds(kBeatSeconds);
  co_await PointAndPress(lesson, 4, Focus::Button, btnDoItMission);
  co_await ChooseALook(lesson, 5);
  // Set only after the look is confirmed. A run that breaks off earlier leaves the flag unset, and
  // the resort's part begins again at step 1.
  SetTutorial(TUTORIAL_DECORATE_BUILD);
  lesson->Complete();
}

// Steps 7 to 10. The lesson is already complete, so leaving from here on does not bring the
// tutorial back.
Routine ChangeItsLook(Lesson lesson) {
  co_await RealSeconds(kBeatSeconds);
  // She praises the object just built, so she stands clear of it.
  Cue praise = Explain(Focus::none, NONE);
  praise.spokenOf = FirstMission;
  co_await lesson->ShowStep(7, praise);

  Cue hold = Point(Focus::Circle, FirstMission);
  hold.exit = Cue::Exit::None;
  co_await lesson->ShowStep(8, hold);
  TutorialManage::Instance->OpenHole();  // A long press has to reach the object itself.
  co_await UntilPicked(lesson);

  TutorialManage::CantTapAndHold = true;
  co_await ChooseALook(lesson, 9);
}

}  // namespace

// Each place has its own flag. After the map's part the answer is no on the map, but still yes in
// the resort until the first object is built.
bool IsDecorationNew() {
  return !HasTutorial(IsInResort() ? TUTORIAL_DECORATE_BUILD : TUTORIAL_DECORATE_MAP);
}

Routine TutorialDecorate(Lesson lesson) {
  if (!IsInResort()) {
    co_await LeadToResort(lesson);
    // Ends without Complete, because the row's own flag must stay unset for IsDue to allow the
    // second run in the resort.
    co_return;
  }
  co_await BuildFirstObject(lesson);
  co_await ChangeItsLook(lesson);
  co_await RealSeconds(kBeatSeconds);
  co_await PointAndPress(lesson, 11, Focus::Circle, btnBackMapDecorate);
}

}  // namespace game::Scripts
