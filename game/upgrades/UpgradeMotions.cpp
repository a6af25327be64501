/*
 * Moves the upgrade panel in and out and drives the hint arrow's animation, with routines and
 * tweens that start on a signal or when the node is enabled.
 */
#include "game/upgrades/UpgradeMotions.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/setting/LevelState.h"
#include "game/core/util/GameSupportUI.h"

namespace game {

REGISTER_COMPONENT(UpgradeManage);
REGISTER_COMPONENT(ItTimeUpgrade);

using namespace GameSupportUI;

Routine UpgradeManage::ShowUpgrade() {
  GetNode().SetLocalPosition(Vec2{0});
  GetNode().SetScale(0);
  imgBlack->SetActive(true);
  OnSetAlphaImage(*imgBlack, 0);
  co_await Tween().Scale(startScale, timeStart).Ease(Ease::OutBack).IgnoreTimeScale();
  // Neither of these is awaited: the panel settles to its real scale while the backdrop fades in.
  Tween().Scale(realScale, timeStart2).IgnoreTimeScale();
  Tween(imgBlack).Alpha(fadeAmount, timeFade).IgnoreTimeScale();
}

void UpgradeManage::HideUpgrade() {
  if (!GameSetting::isGamewin) {
    imgBlack->SetActive(false);
    Tween().Scale(endScale, timeClose).IgnoreTimeScale().OnComplete([this] { HideComplete(); });
  } else if (const Ref<LevelExit> level = Signals().levelExit) {
    level->CheckBackMap();
  }
}

Routine ItTimeUpgrade::CallAnimIttime() {
  constexpr float kFirstNudge = 4.033f;
  constexpr float kNudgePeriod = 3.3f;
  // The exchange returns the old flag, so the first showing waits 0.4 s and later ones 0.1 s.
  const float entrance = std::exchange(isInit, true) ? 0.1f : 0.4f;
  ItTimeSkeleton->SetActive(false);
  co_await Seconds(entrance);
  ItTimeSkeleton->SetActive(true);
  ItTimeSkeleton->Initialize();
  ItTimeSkeleton->Play("in");
  // Subtracting the entrance keeps the first nudge 4.033 s after enabling, whichever wait came
  // before.
  co_await Seconds(kFirstNudge - entrance);
  while (true) {
    ItTimeSkeleton->Play("idle");
    co_await Seconds(kNudgePeriod);
  }
}

}  // namespace game
