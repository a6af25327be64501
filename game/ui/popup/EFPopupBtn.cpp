/*
 * Runs a popup's entrance each time its node is enabled: the node grows in while the `ButtonEF`
 * elements below it start their own entrances and, if asked, lights begin to sweep. Elements that
 * fly or slide in call back, and the node can answer with a dip that waits for `growing`. Growth
 * and dips share one tween, `scaling`, and are relative to `restScale`, which must therefore be
 * read before anything here scales the node. Disabling stops the routines and restores the layout.
 */
#include "game/ui/popup/EFPopupBtn.h"

#include "engine/ui/Afterimage.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/popup/ButtonEF.h"

namespace game {

REGISTER_COMPONENT(EFPopupBtn);

void EFPopupBtn::Describe(Attributes& attributes) {
  attributes.Add("ScaleWhenShowPopup", ScaleWhenShowPopup)
      .Add("ScalePopupSlow", ScalePopupSlow)
      .Add("ScalePopupGradenScape", ScalePopupGradenScape)
      .Add("popuptaty", popuptaty)
      .Add("HideCV", HideCV)
      .Add("AcceptScalePopup", AcceptScalePopup)
      .Add("RunLightBtn", RunLightBtn)
      .Add("realTime", realTime)
      .Add("TimeWaitBeforeShowBtn", TimeWaitBeforeShowBtn)
      .Add("TimeBack", TimeBack)
      .Add("Range", Range)
      .Add("Rangesmall", Rangesmall)
      .Add("RangeRunLight", RangeRunLight)
      .Add("timerunLight", timerunLight)
      .Add("scalePopup", scalePopup)
      .Add("scaleSmall", scaleSmall)
      .Add("scaleSmall1", scaleSmall1)
      .Add("scaleBig", scaleBig)
      .Add("ScaleBig1", ScaleBig1)
      .Add("scaleDefaul", scaleDefaul);
}

/// Those below this node that no other animator is nearer to.
template <class T>
std::vector<Ref<T>> EFPopupBtn::Own(bool includeInactive) const {
  auto found = GetNode().AllInChildren<T>(includeInactive);
  // The search starts at the element's parent, so an element on a nested animator's own node
  // belongs to the animator above that one. Without this filter two animators could drive the same
  // element.
  std::erase_if(found, [this](const Ref<T>& element) {
    const Node* parent = element->GetNode().Parent();
    return !parent || parent->GetInParents<EFPopupBtn>() != this;
  });
  return found;
}

void EFPopupBtn::OnEnabled() {
  EventDispatcher::AddListener(EventName::HideCombo, this, &EFPopupBtn::RunEffectClose);
  ShowPageFull = false;
  restScale = GetNode().scale;
  growing = StartRoutine(GrowIn());
  if (RunLightBtn) StartRoutine(RunLights());
  ShowElements();
}

// Whatever is cut short is put in its place, so that the next show starts from the same layout.
void EFPopupBtn::OnDisabled() {
  EventDispatcher::RemoveListeners(this);
  StopAllRoutines();
  // Completing rather than killing leaves the opacity at 1 and not part of the way from 0.5.
  fading.Complete();
  // With no growth chosen and no dip played, the scale was not touched here and is left as it is.
  if (std::exchange(scaled, false)) {
    scaling.Kill();
    GetNode().scale = restScale;
  }
  for (const auto& element : Own<ButtonEF>(true)) element->Settle();
}

void EFPopupBtn::ReCallShowPopup() {
  // Set before the elements start, as `Show` reads it to choose its delay. It holds until the next
  // enabling, so later light sweeps use `durationShowFull` too.
  ShowPageFull = true;
  ShowElements();
  for (const auto& light : Own<Light>(false)) light->Sweep(*this);
}

void EFPopupBtn::ShowElements() {
  for (const auto& element : Own<ButtonEF>(false)) element->Enter(*this);
}

void EFPopupBtn::PlayExit(const Node& popup) {
  if (!HideCV) return;
  constexpr float kSeconds = 0.15f;
  Node& picture = Afterimage::Leave(GetNode(), popup, kSeconds);
  engine::Tween(picture).Scale(picture.scale / 2.0f, kSeconds).Ease(Ease::InQuad).IgnoreTimeScale();
}

void EFPopupBtn::RunEffectClose() {
  for (const auto& page : Own<GameObjectEF>(false)) {
    if (page->moveType != MoveType::FaceIn_Out) continue;
    // An entrance still running would fight the fade over the opacity.
    page->Settle();
    Timed(Tween(page).Opacity(0, page->duration)).OnComplete([this] { SetActive(false); });
  }
}

Routine EFPopupBtn::GrowIn() {
  Node& node = GetNode();
  if (popuptaty) {
    node.scale = restScale * 0.85f;
    node.opacity = 0.5f;
    fading = Timed(Tween().Opacity(1, 0.2f)).Ease(Ease::Linear);
    co_await ScaleTo(restScale * 1.02f, 0.15f).Ease(Ease::Linear);
    co_await ScaleTo(restScale * 0.995f, 0.1f).Ease(Ease::Linear);
    co_await ScaleTo(restScale, 0.1f).Ease(Ease::Linear);
  } else if (ScalePopupGradenScape) {
    node.SetScale(0);
    co_await ScaleTo(restScale, TimeBack / 4).Ease(Ease::Linear);
    co_await ScaleTo(restScale * scaleSmall, TimeBack / 2).Ease(Ease::Linear);
    co_await ScaleTo(restScale, TimeBack / 4).Ease(Ease::Linear);
  } else if (ScalePopupSlow || ScaleWhenShowPopup) {
    node.SetScale(0);
    // With the default beat this takes 0.3 s when slow and 0.1 s otherwise, on real time even if
    // `realTime` is off.
    co_await ScaleTo(restScale, TimeBack * (ScalePopupSlow ? 0.75f : 0.25f)).IgnoreTimeScale();
  }
}

void EFPopupBtn::ScalePopupWhenRunbtnMove() {
  if (AcceptScalePopup) StartRoutine(Dip(scalePopup, 0, TimeBack / 4));
}

void EFPopupBtn::ScalePopupWhenBtnRunSlow() {
  if (ScalePopupSlow) StartRoutine(Dip(scaleSmall1, TimeBack / 4, TimeBack * 1.3f));
}

// Dips overlap, so each goes back to the rest scale and not to the one that it found.
Routine EFPopupBtn::Dip(Vec2 depth, float hold, float recovery) {
  // Scaling before the growth ends would kill its tween, as `ScaleTo` keeps just one.
  co_await growing;
  co_await Pause(TimeBack / 4);
  ScaleTo(restScale * depth, TimeBack / 4);
  // Spans the shrink as well as the hold: 0.1 + 0.1 s for the slow dip with the default beat.
  co_await Pause(TimeBack / 4 + hold);
  ScaleTo(restScale, recovery);
}

Routine EFPopupBtn::RunLights() {
  constexpr float kPeriod = 4;
  while (true) {
    // Looked up on every pass, so lights added since are found. A sweep that needs over 4 s, delay
    // included, may be cut off by the next.
    for (const auto& light : Own<Light>(false)) light->Sweep(*this);
    co_await Pause(kPeriod);
  }
}

TweenHandle EFPopupBtn::ScaleTo(Vec2 scale, float seconds) {
  scaled = true;
  scaling.Kill();
  return scaling = Timed(Tween().Scale(scale, seconds));
}

}  // namespace game
