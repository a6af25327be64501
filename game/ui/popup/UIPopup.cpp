/*
 * Animates a popup's body and its dark backing in two stages. The body stays at scale zero from
 * enabling until ShowPopup, and HidePopup calls Hide only once the shrinking ends. The tweens
 * ignore the time scale, so they also run in a paused game.
 */
#include "game/ui/popup/UIPopup.h"

#include "engine/ui/Image.h"
#include "game/core/util/GameSupportUI.h"

namespace game {

using namespace GameSupportUI;

REGISTER_COMPONENT(UIPopup);

void UIPopup::OnEnabled() { BG->SetScale(0); }

void UIPopup::ShowPopup(Action callBack) {
  imgBlack->color.a = 0;
  imgBlack->SetActive(true);
  BG->SetScale(0);
  Tween(BG).Scale(realScale, timeStart).Ease(Ease::OutBack).IgnoreTimeScale().OnComplete([=, this] {
    Tween(imgBlack).Alpha(fadeAmount, timeFade).IgnoreTimeScale();
    if (callBack) callBack();
  });
}

void UIPopup::HidePopup() {
  Tween(imgBlack).Alpha(fadeAmount0, timeFade).IgnoreTimeScale();
  Tween(BG).Scale(endScale, timeClose).IgnoreTimeScale().OnComplete([this] { Hide(); });
}

}  // namespace game
