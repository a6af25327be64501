/*
 * Dims the screen around tutorial markers and passes a tap on the first one to the current step.
 * OnTutorial and OnClear only switch the state; Follow does the visible work, fading the cover and
 * copying the markers' areas into its holes and onto the tap node.
 */
#include "game/tutorials/overlay/TargetTutorial.h"

#include "engine/ui/Cover.h"
#include "game/core/util/GameSupportUI.h"
#include "game/tutorials/overlay/PositionTarget.h"
#include "game/ui/popup/PanelMotion.h"

namespace game {
namespace {

constexpr float kFadeOutSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(TutorialTap);
REGISTER_COMPONENT(TargetTutorial);

void TutorialTap::Listen(Action action, float deafSeconds) {
  callback = std::move(action);
  listensFrom = Time::Deadline{deafSeconds, true};
  gap.reset();
}

void TutorialTap::OnPointerDown(const PointerEvent&) {
  // The member can be overwritten by a Listen call made inside the callback, while the copy lives
  // until the call returns.
  if (IsTappable()) Action{callback}();  // A copy, because it may replace itself.
}

void TargetTutorial::OnTutorial(std::vector<Ref<PositionTarget>> focusFrames, Action callback) {
  isShown = true;
  imgFocus = std::move(focusFrames);
  // Follow sets boxes by index, so without this a step with fewer markers would keep an extra hole
  // from the step before.
  _coverImage->ClearHoles();
  // Has to test the callback before the next line moves it away.
  hole->SetActive(callback && !imgFocus.empty());
  hole->Listen(std::move(callback));
}

void TargetTutorial::OnClear() {
  isShown = false;
  imgFocus.clear();
  hole->SetActive(false);
}

std::optional<Rect> TargetTutorial::Hole() const {
  return imgFocus.empty() ? std::nullopt : std::optional{imgFocus.front()->Area()};
}

std::vector<Rect> TargetTutorial::Holes() const {
  std::vector<Rect> holes;
  for (const auto& focus : imgFocus) holes.push_back(focus->Area());
  return holes;
}

/// The dim trails `isShown`, so that it does not blink between two steps.
void TargetTutorial::Follow() {
  Node& cover = _coverImage->GetNode();
  Backdrop::GuideDims(&cover);
  const float rate = isShown ? 1 / GameSupportUI::timeChangeAlphaBlack : -1 / kFadeOutSeconds;
  // Fading out, a frame of 0.03 seconds takes off 0.2.
  cover.opacity = Clamp01(cover.opacity + rate * Time::RealDelta());
  cover.SetActive(cover.opacity > 0);

  for (int index = 0; index < std::ssize(imgFocus); ++index) {
    _coverImage->SetBox(index, imgFocus[index]->Area(), imgFocus[index]->CornerRadius());
  }
  if (const std::optional<Rect> area = Hole()) {
    hole->GetNode().SetLocalPosition(area->Centre());
    hole->GetNode().SetSize(area->Size());
  }
}

}  // namespace game
