#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Node;
struct RunningTween;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// Sets up and controls one tween. Everything is harmless once the tween has ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<RunningTween> tween) : tween{std::move(tween)} {}

  /// Unless set, jumps and paths are `Linear` and the rest `OutQuad`.
  TweenHandle Ease(engine::Ease ease) const;
  TweenHandle Delay(float seconds) const;
  /// `count` runs in all, or `kForever`.
  TweenHandle Loops(int count, LoopType type = LoopType::Restart) const;
  TweenHandle IgnoreTimeScale() const;
  TweenHandle OnStart(Action action) const;
  TweenHandle OnUpdate(Action action) const;
  TweenHandle OnPause(Action action) const;
  TweenHandle OnComplete(Action action) const;

  bool IsActive() const;
  bool IsPaused() const;
  void Pause() const;
  void Resume() const;
  /// Stops where it is, without the completion callback.
  void Kill() const;
  /// Jumps to the end, with the completion callback.
  void Complete() const;

 private:
  std::weak_ptr<RunningTween> tween;
};

/// A node or a component, however the caller holds it.
struct TweenTarget {
  TweenTarget(Node* node);
  TweenTarget(Node& node) : TweenTarget{&node} {}
  TweenTarget(Component* component);
  TweenTarget(Component& component) : TweenTarget{&component} {}
  template <class T>
  TweenTarget(const Ref<T>& ref) : TweenTarget{ref.Get()} {}

  Node* node = nullptr;
  Component* component = nullptr;
};

/// Starts tweens on one target. A tween reads its start value at its first update and ends quietly
/// when its target dies; an absent target gives none. Of two on one property the later wins.
class TweenBuilder {
 public:
  TweenBuilder(TweenTarget target, Life owner) : target{target}, owner{owner} {}

  /// `Node::position`, which is measured from the anchor.
  TweenHandle Move(Vec2 to, float seconds);
  TweenHandle MoveX(float to, float seconds);
  TweenHandle MoveY(float to, float seconds);
  TweenHandle MoveLocal(Vec2 to, float seconds);
  TweenHandle MoveWorld(Vec2 to, float seconds);
  TweenHandle JumpLocal(Vec2 to, float height, int jumps, float seconds);
  TweenHandle JumpWorld(Vec2 to, float height, int jumps, float seconds);
  /// From where it is through the points, at an even speed; `smooth` rounds the corners.
  TweenHandle PathLocal(std::vector<Vec2> points, float seconds, bool smooth = false);
  TweenHandle PathWorld(std::vector<Vec2> points, float seconds, bool smooth = false);

  TweenHandle Scale(Vec2 to, float seconds);
  TweenHandle Scale(float to, float seconds) { return Scale(Vec2{to}, seconds); }
  TweenHandle ScaleX(float to, float seconds);
  TweenHandle ScaleY(float to, float seconds);
  TweenHandle Rotate(float toDegrees, float seconds);
  TweenHandle Size(Vec2 to, float seconds);

  /// Springs by the amount and settles where it began.
  TweenHandle PunchScale(Vec2 by, float seconds);
  TweenHandle PunchRotation(float byDegrees, float seconds);

  /// The group opacity of the node and all below it.
  TweenHandle Opacity(float to, float seconds);
  /// These three change the target if it is a graphic, else the first graphic on its node.
  TweenHandle Alpha(float to, float seconds);
  TweenHandle Tint(Color to, float seconds);
  TweenHandle Fill(float to, float seconds);

  TweenHandle Number(float from, float to, float seconds, std::function<void(float)> apply);
  /// A delayed call that can be paused and killed like any tween.
  TweenHandle Call(float afterSeconds, Action action);

  /// These act on every tween of the target's node and of its components.
  void KillAll();
  void CompleteAll();

 private:
  TweenTarget target;
  Life owner;
};

/// Outside a component: the callbacks then belong to the target.
TweenBuilder Tween(TweenTarget target);

namespace Tweens {

void KillAll();
/// `App` calls it once a frame.
void Advance();

}  // namespace Tweens
}  // namespace engine
