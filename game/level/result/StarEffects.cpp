/*
 * Plays the star and entrance animations of the win screen, with tweens and one timed routine.
 */
#include "game/level/result/StarEffects.h"

#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(ZoomStar);
REGISTER_COMPONENT(ControlStar);
REGISTER_COMPONENT(EffectGameWin);

void ZoomStar::OnStarted() {
  Tween().Scale(1.1f, 0.2f).OnComplete([this] { Tween().Scale(1, 0.2f); });
}

Routine ControlStar::ActiveStar() {
  // The count is tested after each wait, so a value set within the first 0.25 seconds still takes
  // effect. With numberStar 2, stars come at 0.25 and 0.8 seconds with combo sounds 1 and 3, and
  // the wait for a third icon ends the routine.
  for (int i = 0; i < starIcon.Size(); ++i) {
    co_await Seconds(i == 0 ? 0.25f : 0.55f);
    if (i >= numberStar) co_return;
    starIcon[i]->SetActive(true);
    AudioManage::PlayComboSound(2 * i + 1);
  }
}

void EffectGameWin::Describe(Attributes& attributes) {
  attributes.Add("x", x).Add("yStart", yStart).Add("yEnd", yEnd);
}

void EffectGameWin::OnStarted() {
  constexpr Vec2 kCharacterPlace{-435, -386};
  AudioManage::StopSound();
  AudioManage::PlayGameWin();
  if (starFly) After(0.25f, [this] { starFly->SetActive(true); });
  Tween().MoveLocal(Vec2(x, yStart), 0.15f).OnComplete([this] {
    Tween().MoveLocal(Vec2(x, yEnd), 0.4f);
  });
  if (spineChar) spineChar->SetLocalPosition(kCharacterPlace);
}

}  // namespace game
