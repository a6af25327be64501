/*
 * Queues what the window reports and plays it back in `Deliver`, where a press becomes a `Touch`
 * that lives until its release or cancellation. `Began` finds the node under the pointer and
 * records it, `Moved` either turns the press into a drag or tells the node that the pointer has
 * left, and `Ended` removes the touch and decides whether it was a click. The queue, the touches
 * and the signals share one `State` per run, so listeners have to connect again after `EndRun`.
 */
#include "engine/input/Input.h"

#include <map>
#include <ranges>

#include "engine/base/PerRun.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneWalk.h"

namespace engine {

REGISTER_COMPONENT(PointerTarget);

namespace Input {
namespace {

/// Canvas units that a press may wander before it is a drag.
constexpr float kDragThreshold = 10;

using Callback = void (PointerTarget::*)(const PointerEvent&);

/// A finger or the mouse, while it is down.
struct Touch {
  Vec2 start;
  Vec2 last;
  Ref<Node> pressed;
  Ref<PointerTarget> dragged;
  bool inside = true;
};

struct State {
  std::vector<Action> queue;
  std::map<int, Touch> touches;
  bool multiTouch = true;
  Signal<Key> keyPressed;
  Signal<std::string_view> textTyped;
  Signal<Vec2, Node*> pressed;
  Signal<Vec2, float> wheelUnused;
};

State& TheState() { return PerRun<State>(); }

std::vector<Ref<PointerTarget>> TargetsOn(const Node* node) {
  std::vector<Ref<PointerTarget>> targets;
  if (!node) return targets;
  for (const auto& component : node->Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target && target->IsLive()) targets.emplace_back(target);
  }
  return targets;
}

// Asks the nearest node first. For the wheel the question is `OnWheel` itself, so a target may act
// on it while being asked.
template <class Accepts>
PointerTarget* FirstUpwards(const Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    for (const auto& target : TargetsOn(node)) {
      if (accepts(*target)) return target.Get();
    }
  }
  return nullptr;
}

void Tell(PointerTarget* target, Callback callback, const PointerEvent& event) {
  if (target && target->IsLive()) Guard(target->TypeName(), [&] { (target->*callback)(event); });
}

void Tell(const Ref<Node>& node, Callback callback, const PointerEvent& event) {
  for (const auto& target : TargetsOn(node.Get())) Tell(target.Get(), callback, event);
}

PointerEvent EventAt(int pointer, Vec2 pixels, Vec2 before) {
  const Vec2 world = Camera::ScreenToWorld(pixels);
  return {pointer, pixels, world, world - Camera::ScreenToWorld(before)};
}

// The threshold is in canvas units: at 2 pixels per unit a press must wander 20 pixels. If no
// target wants the drag, the next move asks again.
void TryDrag(Touch& touch, PointerEvent& event) {
  if (glm::distance(event.screen, touch.start) < kDragThreshold * Screen::PixelsPerCanvasUnit())
    return;
  const PointerEvent whole = EventAt(event.pointer, event.screen, touch.start);
  touch.dragged = FirstUpwards(touch.pressed.Get(),
                               [&](auto& target) { return target.WantsDrag(whole.worldDelta); });
  if (!touch.dragged) return;
  // When another node takes the drag, the pressed one hears its end now and is forgotten, so
  // `Ended` does not tell it twice.
  if (touch.pressed != &touch.dragged->GetNode())
    Tell(std::exchange(touch.pressed, {}), &PointerTarget::OnPointerUp, event);
  Tell(touch.dragged.Get(), &PointerTarget::OnDragBegin,
       EventAt(event.pointer, touch.start, touch.start));
  // The first `OnDrag` covers the whole way from the start: at one pixel per unit, a press at 100
  // that goes to 108 and then 125 reports 25 pixels' worth, not 17.
  event = whole;
}

void Moved(int pointer, Vec2 pixels) {
  const auto found = TheState().touches.find(pointer);
  if (found == TheState().touches.end() || found->second.last == pixels) return;
  Touch& touch = found->second;
  PointerEvent event = EventAt(pointer, pixels, std::exchange(touch.last, pixels));
  if (!touch.dragged) TryDrag(touch, event);
  if (touch.dragged) return Tell(touch.dragged.Get(), &PointerTarget::OnDrag, event);
  const bool inside = touch.pressed == NodeAt(pixels);
  if (std::exchange(touch.inside, inside) && !inside)
    Tell(touch.pressed, &PointerTarget::OnPointerExit, event);
}

void Ended(int pointer, bool mayClick) {
  // Taken out before anyone is told, so callbacks no longer see this touch, and the loop in
  // `CancelAll` ends.
  const auto entry = TheState().touches.extract(pointer);
  if (!entry) return;
  const Touch& touch = entry.mapped();
  const PointerEvent event = EventAt(pointer, touch.last, touch.last);
  // Decided before `OnPointerUp`, which may change what lies under the pointer.
  const bool clicks = mayClick && !touch.dragged && touch.pressed == NodeAt(touch.last);
  Tell(touch.pressed, &PointerTarget::OnPointerUp, event);
  Tell(touch.dragged.Get(), &PointerTarget::OnDragEnd, event);
  if (clicks) Tell(touch.pressed, &PointerTarget::OnClick, event);
}

void Began(int pointer, Vec2 pixels) {
  // A pointer pressed twice without a release first ends its old press, with no click. This must
  // come before the multi-touch test, or the old press would block the new one.
  Ended(pointer, false);
  if (!TheState().multiTouch && !TheState().touches.empty()) return;
  const Ref<Node> node = NodeAt(pixels);
  TheState().touches[pointer] = {pixels, pixels, node};
  TheState().pressed(pixels, node.Get());
  Tell(node, &PointerTarget::OnPointerDown, EventAt(pointer, pixels, pixels));
}

void Queue(Action action) { TheState().queue.push_back(std::move(action)); }

}  // namespace

void Press(int pointer, Vec2 pixels) {
  Queue([=] { Began(pointer, pixels); });
}

void Move(int pointer, Vec2 pixels) {
  Queue([=] { Moved(pointer, pixels); });
}

void Release(int pointer, Vec2 pixels) {
  // `Ended` tests for a click at the last known place, so that has to be the place of release.
  Move(pointer, pixels);
  Queue([=] { Ended(pointer, true); });
}

void SetMultiTouch(bool on) { TheState().multiTouch = on; }

void CancelAll() {
  Queue([] {
    while (!TheState().touches.empty()) Ended(TheState().touches.begin()->first, false);
  });
}

void Wheel(Vec2 pixels, float notches) {
  Queue([=] {
    if (!FirstUpwards(NodeAt(pixels), [&](auto& target) { return target.OnWheel(notches); })) {
      TheState().wheelUnused(pixels, notches);
    }
  });
}

void PressKey(Key key) {
  Queue([=] { KeyPressed()(key); });
}

void Type(std::string_view utf8) {
  // The view may be gone by the time of delivery, so the text is copied.
  Queue([text = std::string{utf8}] { TextTyped()(text); });
}

Signal<Key>& KeyPressed() { return TheState().keyPressed; }
Signal<std::string_view>& TextTyped() { return TheState().textTyped; }
Signal<Vec2, Node*>& Pressed() { return TheState().pressed; }
Signal<Vec2, float>& WheelUnused() { return TheState().wheelUnused; }

std::vector<Vec2> Touches() {
  std::vector<Vec2> places;
  for (const auto& [pointer, touch] : TheState().touches) places.push_back(touch.last);
  return places;
}

bool Holds(const Node& node) {
  for (const auto& [pointer, touch] : TheState().touches) {
    const Node* held = touch.dragged ? &touch.dragged->GetNode() : touch.pressed.Get();
    if (held && node.IsInside(*held)) return true;
  }
  return false;
}

Node* NodeAt(Vec2 pixels) {
  for (const auto& entry : PerRun<SceneWalk>().Run(SceneWalk::Filter::All) | std::views::reverse) {
    if (!entry.takesInput || !entry.clip.Contains(pixels)) continue;
    for (const auto& target : TargetsOn(entry.node)) {
      if (target->Covers(entry.toScreen.Inverse() * pixels)) return entry.node;
    }
  }
  return nullptr;
}

void Deliver() {
  // The queue is emptied first, so what a callback queues waits for the next `Deliver`. Each event
  // is guarded by itself, so an exception in one does not stop the others.
  for (const Action& event : std::exchange(TheState().queue, {})) Guard("Input", event);
}

}  // namespace Input
}  // namespace engine
