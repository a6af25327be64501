/*
 * Scrolls a content node within a clipped one. `offset` grows as the content moves left and up,
 * and drags, wheel, glides and coasting all change it through MoveTo, which places the content and
 * signals `scrolled`. A drag builds up velocity in LateUpdate, and after release Coast slows it
 * and springs back from past an end. Settle first takes in what others did to the content, so that
 * goals are worked out from its present size and place.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.6f;
constexpr float kFrictionPastEnd = 28;
constexpr float kSpring = 12;
// How fast earlier drag speeds fade from the velocity.
constexpr float kFingerMemory = 22;

// Below this speed, and the distance after it, movement counts as finished, since decay alone does
// not reach zero.
constexpr float kSlowestSpeed = 6;
constexpr float kCloseEnough = 0.25f;
/// Pulled this far past an end, the content follows the finger at half its speed.
constexpr float kStretch = 30;
constexpr float kWheelStep = 110;
constexpr float kWheelSeconds = 0.16f;

// The share that is left after that time. Two half steps multiply to one whole step, so fading
// does not depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Attributes& attributes) {
  attributes.Add("axis", axis).Add("interactable", interactable);
}

void ScrollView::OnLoaded() {
  Node& node = GetNode();
  node.clip = true;
  if (!content) content = node.ChildCount() > 0 ? node.Child(0) : Node::Create("content", &node);
}

void ScrollView::OnDisabled() {
  // A drag under way is dropped, and its later events are ignored.
  pointer.reset();
  StopMovement();
}

// 1 on an axis that scrolls and 0 on one that does not, for use as a factor.
Vec2 ScrollView::Mask() const { return Vec2{axis != Axis::Vertical, axis != Axis::Horizontal}; }

Vec2 ScrollView::Range() const {
  // Zero where the content is smaller than the view.
  return glm::max(content->Size() * content->scale - GetNode().Size(), Vec2{0}) * Mask();
}

void ScrollView::ScrollTo(Vec2 wanted, float seconds) {
  StopMovement();
  Settle();
  glideGoal = Clamped(wanted);
  if (seconds <= 0) return MoveTo(glideGoal);
  // The goal is read at each step and not captured, since Shift may move it during the glide.
  const auto step = [this, from = offset](float t) { MoveTo(Lerp(from, glideGoal, t)); };
  glide = Tween().Number(0, 1, seconds, step).IgnoreTimeScale();
}

Rect ScrollView::Placed(const Node& node) const {
  // Through the parents in between and not the world, as a popup may still be scaled to nothing.
  Rect placed = node.LocalRect();
  for (const Node* at = &node; at && at != &GetNode(); at = at->Parent()) {
    placed = at->ToParent().Bounds(placed);
  }
  return placed;
}

void ScrollView::ScrollTo(const Node& node, float seconds) { ScrollTo(OffsetFor(node), seconds); }

void ScrollView::ScrollTo(const Node& node, float seconds, const Node& wholly) {
  ScrollTo(OffsetFor(node, wholly), seconds);
}

Vec2 ScrollView::OffsetFor(const Node& node) {
  Settle();
  // The y axis is flipped because local y goes up while the offset counts downwards.
  return offset + (Placed(node).Centre() - GetNode().LocalRect().Centre()) * Vec2{1, -1};
}

// Centres `node` as far as the ends allow, then slides to bring in the whole of `wholly`, but by
// no more than the room beside a centred `node`: 150 either way for one of 100 in a view of 400.
Vec2 ScrollView::OffsetFor(const Node& node, const Node& wholly) {
  Settle();
  const Rect view = GetNode().LocalRect();
  const Rect focus = Placed(node);
  const Vec2 wanted = Clamped(offset + (focus.Centre() - view.Centre()) * Vec2{1, -1});
  // An offset moves the content left and up.
  const Vec2 moved = (wanted - offset) * Vec2{-1, 1};
  const Rect other{Placed(wholly).min + moved, Placed(wholly).max + moved};
  const Vec2 slack = glm::max((view.Size() - focus.Size()) / 2.0f, Vec2{0});
  Vec2 slide{0};
  for (int axis = 0; axis < 2; ++axis) {
    const bool isCut = other.max[axis] > view.max[axis] || other.min[axis] < view.min[axis];
    const bool isInView = other.max[axis] > view.min[axis] && other.min[axis] < view.max[axis];
    // Nothing to do for what is wholly in view, wholly outside it or too large to fit.
    if (!isCut || !isInView || other.Size()[axis] > view.Size()[axis]) continue;
    // If it reaches 230 in a view that ends at 200, this is -30.
    const float over = other.max[axis] > view.max[axis] ? view.max[axis] - other.max[axis]
                                                        : view.min[axis] - other.min[axis];
    slide[axis] = std::clamp(over, -slack[axis], slack[axis]);
  }
  return wanted + slide * Vec2{-1, 1} * Mask();
}

Vec2 ScrollView::NormalisedPosition() const {
  // The lower bound avoids a division by zero when there is nothing to scroll. In the result y is
  // 1 at the top and 0 at the bottom.
  const Vec2 done = Clamped(offset) / glm::max(Range(), Vec2{kCloseEnough});
  return {done.x, 1 - done.y};
}

void ScrollView::SetNormalisedPosition(Vec2 position, float seconds) {
  Settle();
  ScrollTo(Vec2{position.x, 1 - position.y} * Range(), seconds);
}

void ScrollView::StopMovement() {
  velocity = Vec2{0};
  glide.Kill();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
  if (interactable) StopMovement();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  // The larger part decides; a tie counts as vertical.
  const bool sideways = std::abs(direction.x) > std::abs(direction.y);
  return interactable && Mask()[sideways ? 0 : 1] > 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  StopMovement();
  pointer = event.pointer;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (pointer != event.pointer) return;
  const Vec2 moved = GetNode().ToWorld().Inverse().Direction(event.worldDelta) * Vec2{-1, 1};
  const Vec2 pastEnd = glm::abs(offset + moved - Clamped(offset + moved));
  // The further past an end, the smaller the step: at 60 past, a third of the finger's movement.
  const Vec2 step = moved * Mask() / (1.0f + pastEnd / kStretch);
  // Summed up, as several drag events may come within one frame.
  draggedThisFrame += step;
  MoveTo(offset + step);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (pointer == event.pointer) pointer.reset();
}

bool ScrollView::OnWheel(float notches) {
  if (!interactable || Range() == Vec2{0}) return false;
  const Vec2 along = axis == Axis::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
  // Counts from the goal of a running glide, so that quick notches add up in full: two make 220.
  ScrollTo((glide.IsActive() ? glideGoal : offset) - along * notches * kWheelStep, kWheelSeconds);
  return true;
}

void ScrollView::LateUpdate() {
  Settle();
  const float seconds = Time::RealDelta();
  const Vec2 dragged = std::exchange(draggedThisFrame, Vec2{0});
  if (seconds <= 0) return;
  if (IsDragged()) {
    // At 60 frames a second about 69% of the old velocity stays, which evens out jerks. A finger
    // held still before release lets it fade.
    velocity = Lerp(dragged / seconds, velocity, Decay(kFingerMemory, seconds));
  } else if (!glide.IsActive()) {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  Vec2 next = offset + velocity * seconds;
  const Vec2 within = Clamped(next);
  for (int i = 0; i < 2; ++i) {
    const float pastEnd = next[i] - within[i];
    velocity[i] *= Decay(pastEnd == 0 ? kFriction : kFrictionPastEnd, seconds);
    if (std::abs(velocity[i]) < kSlowestSpeed) velocity[i] = 0;
    // Shrinks only the part past the end: 10 becomes about 8.2 after a sixtieth of a second, and
    // less than 0.25 snaps to the end.
    next[i] =
        within[i] + (std::abs(pastEnd) < kCloseEnough ? 0 : pastEnd * Decay(kSpring, seconds));
  }
  MoveTo(next);
}

/// Takes in what others have done to the content: new children, a new size, a move.
void ScrollView::Settle() {
  // Arranged now, so that the content's size is up to date for the range.
  if (Layout* layout = content->Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
  // A move by others since the last placement becomes part of the offset. Before the first
  // placement there is none.
  MoveTo(offset + (content->position - placedAt.value_or(content->position)) * Vec2{-1, 1});
}

void ScrollView::Shift(Vec2 by) {
  // Keeps a running glide aimed at the same spot of the content.
  glideGoal += by;
  MoveTo(offset + by);
}

void ScrollView::MoveTo(Vec2 wanted) {
  const Vec2 before = std::exchange(offset, wanted * Mask());
  const Vec2 topLeft{0, 1};
  // The content's top left corner lies on the view's at offset zero.
  const Vec2 place = GetNode().LocalRect().At(topLeft) + offset * Vec2{-1, 1} -
                     content->LocalRect().At(topLeft) * content->scale;
  // The axis that does not scroll keeps its position.
  content->SetLocalPosition(glm::mix(content->LocalPosition(), place, Mask()));
  // Recorded so that Settle does not take this move for someone else's.
  placedAt = content->position;
  if (offset != before) scrolled();
}

}  // namespace engine
