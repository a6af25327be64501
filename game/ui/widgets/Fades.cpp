/*
 * Small timed effects that start by themselves when their component is started or enabled.
 */
#include "game/ui/widgets/Fades.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(FadeImage);
REGISTER_COMPONENT(DisableObject);
REGISTER_COMPONENT(BonusController);

void FadeImage::OnStarted() {
  GetNode().Require<Image>().color.a = 0.5f;
  Tween().Alpha(1, 0.7f);
}

void DisableObject::OnEnabled() {
  constexpr char kTimer[] = "DisableObj";
  CancelTimer(kTimer);  // That of an earlier showing would cut this one short.
  StartTimer(kTimer, seconds, 0, [this] { SetActive(false); });
}

void BonusController::OnStarted() {
  constexpr float kRise = 50;
  // The target is reckoned once from the starting height: 100 rises to 150, and only then is the
  // node destroyed.
  Tween().MoveY(GetNode().position.y + kRise, 1.2f).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace game
