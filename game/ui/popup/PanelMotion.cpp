/*
 * Gives popup panels their small motions, driven by enabling, pointer and frame callbacks.
 * `Backdrop` works out its opacity anew each frame from its own fade and the guide cover that all
 * backdrops share, so an opacity set from elsewhere does not last; the other components scale
 * their node, by tweens or once at the start.
 */
#include "game/ui/popup/PanelMotion.h"

#include "engine/ui/Afterimage.h"
#include "game/core/util/DeviceTypeChecker.h"
#include "game/ui/audio/AudioManage.h"

namespace game {
namespace {

constexpr float kSeconds = 0.2f;
// Stepped back, a dim stays faintly there: a backdrop is where the picture of what lies under it
// ends, and without it all that it covers would be drawn again in every frame.
constexpr float kFaint = 0.01f;

Ref<Node>& GuidesDim() {
  static Ref<Node> cover;
  return cover;
}

}  // namespace

REGISTER_COMPONENT(Backdrop);
REGISTER_COMPONENT(ClosePopup);
REGISTER_COMPONENT(StatePopupAnimation);
REGISTER_COMPONENT(ScalePopupInit);

void Backdrop::GuideDims(Ref<Node> cover) { GuidesDim() = cover; }

void Backdrop::OnEnabled() {
  fadedIn = 0;
  GetNode().opacity = 0;
}

void Backdrop::Update() {
  fadedIn = std::min(1.0f, fadedIn + Time::RealDelta() / kSeconds);
  const Ref<Node>& guide = GuidesDim();
  const float guided = guide && guide->IsActive() ? guide->opacity : 0;
  // Once faded in, with `kept` at 0.8 and a guide at half opacity, this is 0.8 * 0.5 = 0.4; under
  // an opaque guide it is 0.01.
  GetNode().opacity = fadedIn * std::max(kFaint, kept * (1 - guided));
}

void Backdrop::PlayExit(const Node& popup) { Afterimage::Leave(GetNode(), popup, kSeconds); }

// Undoes the zero scale that `OnPointerDown` leaves behind, so the node can be shown again.
void ClosePopup::OnEnabled() { Tween().Scale(1, kSeconds).Ease(Ease::OutBack).IgnoreTimeScale(); }

void ClosePopup::OnPointerDown(const PointerEvent&) {
  // The node is deactivated when the shrink completes, since doing it now would hide the motion.
  Tween().Scale(0, kSeconds).Ease(Ease::InBack).IgnoreTimeScale().OnComplete([this] {
    SetActive(false);
  });
}

void ClosePopup::ClosePopUpBtnClick() {
  AudioManage::PlayButtonClose();
  SetActive(false);
}

void ClosePopup::BtnClosePopUpBtnClick() {
  AudioManage::PlayButtonClose();
  GetNode().Parent()->SetActive(false);
}

void StatePopupAnimation::OnStarted() {
  AudioManage::PlayShowBubble();
  GetNode().SetScale(0);
}

Routine StatePopupAnimation::Pop() {
  constexpr float kPopScale = 1.3f;
  constexpr float kWobbleSeconds = 0.08f;
  static constexpr float kWobble[] = {1.08f, 1, 1.025f, 1};
  co_await Tween().Scale(kPopScale, kSeconds);
  // Only the height wobbles: 1.404, 1.3, 1.3325 and 1.3, in 0.08 s each.
  for (const float stretch : kWobble) co_await Tween().ScaleY(kPopScale * stretch, kWobbleSeconds);
}

void ScalePopupInit::OnStarted() {
  constexpr float kTabletScale = 0.8f;
  if (DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet) {
    GetNode().SetScale(kTabletScale);
  }
}

}  // namespace game
