/*
 * Drives the overlay's parts: the tap panel, the dim with its holes, the markers, the hand and the
 * speech bubble. The setters return the overlay so that a step can be put together in one chain,
 * and LateUpdate then keeps the parts on their moving targets frame by frame. OnClear empties the
 * picture between steps, while Release also drops the shared flags at the end of a run. The alerts
 * at the bottom use the same parts, but give way to a run that is playing.
 */
#include "game/tutorials/TutorialManage.h"

#include "engine/base/Enum.h"
#include "engine/text/Phrase.h"
#include "game/core/CoreSignals.h"
#include "game/tutorials/BaseTutorial.h"
#include "game/tutorials/MoreTutorialBase.h"
#include "game/tutorials/overlay/ConversationTutorial.h"
#include "game/tutorials/overlay/PositionTarget.h"
#include "game/tutorials/overlay/TargetTutorial.h"

namespace game {
namespace {

/// A player in the middle of cooking is still tapping when a tutorial breaks in.
constexpr float kGlanceSeconds = 0.6f;
constexpr float kWidestOutlinedFrame = 4;

/// A lesson that is playing keeps the overlay.
bool IsFreeForAlert() { return !TutorialRunner::IsAnyPlaying(); }

/// All that shows of it and of what it holds, in world units: an object of the resort is a point
/// that holds its picture.
Rect DrawnArea(Node& node) {
  Rect area = node.WorldRect();
  node.Visit(
      [&](Node& part) {
        const Rect drawn = part.WorldRect();
        if (drawn.IsEmpty()) return;
        // An empty area is replaced, not joined: a bare point whose parts span 2 to 3 and 5 to 6
        // yields 2 to 6, wherever the point itself lies.
        area = area.IsEmpty() ? drawn : area.Union(drawn);
      },
      false);
  return area;
}

}  // namespace

REGISTER_COMPONENT(TutorialManage);

void TutorialManage::OnEnabled() {
  Instance = this;
  // Lets the game reach this overlay through the Lessons interface.
  Current() = {this, Lifetime()};
  Signals().levelTutorialDue.Add(this, BaseTutorial::InitStep);
  Signals().conditionTutorialDue.Add(
      this, [] { MoreTutorialBase::InitStep(TypeMoreTutorial::TutorialCondition); });
}

void TutorialManage::OnDisabled() {
  Signals().levelTutorialDue.Remove(this);
  Signals().conditionTutorialDue.Remove(this);
  // The flags must not follow the player into the next scene.
  ClearFlags();
}

void TutorialManage::LateUpdate() {
  // The order matters: the markers move first, then the dim that is cut around them, and the holes
  // are read last for the bubble and the tap gap. Reading them earlier would use the last frame's
  // places.
  for (auto* marker : {&circle1, &circle2, &buttonFrame, &timeWaitFrame, &hand})
    (*marker)->Follow();
  targetTutorial->Follow();
  // Both markers of a step that shows two, and the hand that points.
  std::vector<Rect> keepClear = targetTutorial->Holes();
  // The hand is joined to the first hole, so the bubble avoids both as one area. Without a hole
  // the hand is not kept clear.
  if (!keepClear.empty() && hand->IsLive())
    keepClear.front() = keepClear.front().Union(hand->Area());
  if (Node* spoken = FindTarget(spokenOf))
    keepClear.push_back(GetNode().ToWorld().Inverse().Bounds(DrawnArea(*spoken)));
  // With a hand pointing, the hint to tap anywhere would be a second instruction.
  conversationTutorial->Follow(keepClear, panelBlock->IsTappable() && !hand->IsLive());
  if (isHoleOpen) panelBlock->gap = targetTutorial->Hole();
}

TutorialManage& TutorialManage::SetBlockInput(bool isBlock, Action callback) {
  // Each call closes the hole again, so OpenHole has to come after it, and a call without a
  // callback drops the earlier one.
  isHoleOpen = false;
  panelBlock->SetActive(isBlock);
  panelBlock->Listen(std::move(callback), kGlanceSeconds);
  return *this;
}

TutorialManage& TutorialManage::SetCircle1(Vec2 scale, PosTarget posTarget) {
  circle1->OnTutorial(scale, posTarget);
  return *this;
}

TutorialManage& TutorialManage::SetCircle2(Vec2 scale, PosTarget posTarget) {
  circle2->OnTutorial(scale, posTarget);
  return *this;
}

TutorialManage& TutorialManage::SetButton(Vec2 scale, PosTarget posTarget) {
  // A scale of 4 still shows the outline; 4.5 hides it. Height does not count.
  buttonFrame->picture->SetActive(scale.x <= kWidestOutlinedFrame);
  buttonFrame->OnTutorial(scale, posTarget);
  return *this;
}

TutorialManage& TutorialManage::SetSpokenOf(PosTarget posTarget) {
  spokenOf = posTarget;
  return *this;
}

TutorialManage& TutorialManage::SetTimeWait(Vec2 scale, PosTarget posTarget) {
  timeWaitFrame->OnTutorial(scale, posTarget);
  return *this;
}

TutorialManage& TutorialManage::SetHand(PosTarget posTarget) {
  hand->OnTutorial(Vec2{1}, posTarget);
  return *this;
}

TutorialManage& TutorialManage::SetConversation(Vec2 position, const engine::Phrase& words,
                                                float dir) {
  conversationTutorial->OnConversation(position, words, dir);
  return *this;
}

TutorialManage& TutorialManage::SetTarget(UIFocusTypeCT type, Action callback) {
  using enum UIFocusTypeCT;
  // `none` leaves the list empty, which dims without marking a target.
  std::vector<Ref<PositionTarget>> frames;
  if (type == Circle || type == TwoCircle) frames.push_back(circle1);
  if (type == TwoCircle) frames.push_back(circle2);
  if (type == Button) frames.push_back(buttonFrame);
  if (type == timeWait || type == Bubble) frames.push_back(timeWaitFrame);
  targetTutorial->OnTutorial(std::move(frames), std::move(callback));
  return *this;
}

void TutorialManage::LeaveOnlyTheGuide() {
  // The conversation and spokenOf are left alone, so LateUpdate goes on placing her bubble.
  SetBlockInput(false);
  targetTutorial->OnClear();
}

// The flags stay as they are, because a run calls this between its steps and the guests must
// remain held until Release.
void TutorialManage::OnClear() {
  SetBlockInput(false);
  for (auto* marker : {&circle1, &circle2, &buttonFrame, &timeWaitFrame, &hand}) {
    (*marker)->OnClear();
  }
  conversationTutorial->OnClear();
  targetTutorial->OnClear();
  spokenOf = PosTarget::NONE;
}

void TutorialManage::Release() {
  OnClear();
  ClearFlags();
}

void TutorialManage::ClearFlags() {
  isTutorial = TutorialBurn = pauseTimeWaitCus = DontMoveCus = CantTapAndHold = false;
}

bool TutorialManage::Teach(TypeMoreTutorial type) { return MoreTutorialBase::InitStep(type); }

void TutorialManage::BlockWithoutFocus() {
  // A run that is still waiting for its turn does not count as playing, so it does not stop an
  // alert.
  if (IsFreeForAlert()) SetBlockInput(true).SetTarget(UIFocusTypeCT::none);
}

void TutorialManage::FocusStation(std::string_view place) {
  const std::optional<PosTarget> target = EnumNamed<PosTarget>(place);
  // A place that names no PosTarget is ignored. The tap block is not changed here, so one set by
  // BlockWithoutFocus still stands.
  if (!target || !IsFreeForAlert()) return;
  SetCircle1(Vec2{1}, *target).SetTarget(UIFocusTypeCT::Circle);
}

void TutorialManage::EndConditionAlert() {
  // Releasing during a lesson would take away its markers and the flags that it relies on.
  if (IsFreeForAlert()) Release();
}

void TutorialManage::ShowSample() {
  // A callback that does nothing is still a callback, so the bubble asks for a tap.
  SetBlockInput(true, [] {}).SetTarget(UIFocusTypeCT::none);
  SetConversation(Vec2{0}, engine::Phrase{"Tutorial/welcome"}, 1);
}

}  // namespace game
