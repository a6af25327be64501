/*
 * Small helpers that screens call for images, logging, counting labels and buttons; the device
 * check and the log call pass straight to `GameSetting`.
 */
#include "game/core/util/GameSupportUI.h"

#include <cmath>

#include "engine/text/Label.h"
#include "engine/ui/PointerTrigger.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/Services.h"

namespace game::GameSupportUI {

void OnSetAlphaImage(Graphic& image, float alpha) { image.color.a = alpha; }

bool OnCheckIPADDevice() { return GameSetting::isSceneIPAD; }

void OnLogEvent(std::string_view eventName, int data) { GameSetting::OnLogEvent(eventName, data); }

TweenHandle OnPlayCountEffect(int countFrom, int countTo, float timeCount, Label& txtCount,
                              std::string strLeft, std::string strRight, Action callBack) {
  // The tween runs over the fraction, because a float cannot hold every large balance.
  const auto show = [=, label = Ref{txtCount}](float fraction) {
    // Worked out in double and rounded to the nearest whole number: from 10 to 20, a fraction of
    // 0.25 gives 12.5 and shows 13.
    const double count = std::lerp(countFrom, countTo, double{fraction});
    label->SetText(strLeft + std::to_string(std::lround(count)) + strRight);
  };
  // `show` holds its own copies of the texts and numbers, because the tween goes on after this
  // function has returned.
  const TweenHandle tween = Tween(txtCount).Number(0, 1, timeCount, show).IgnoreTimeScale();
  return callBack ? tween.OnComplete(std::move(callBack)) : tween;
}

void OnInitButton(PointerTrigger& trigger, Action callBack) {
  // The check lets a screen call this each time it opens without one click running the action
  // twice.
  if (!trigger.HasClickAction()) trigger.clicked.Add(&trigger, std::move(callBack));
}

}  // namespace game::GameSupportUI
