/*
 * Turns each builder call into a `RunningTween` and queues it with `AddTween`. What is written is
 * a `Channel`, a getter and a setter with property bits; how it moves is a factory such as
 * `Towards`, which holds the end value and is given the start value later. `Follow` joins the two,
 * so that a new motion or a new property needs only one new piece. `Number` and `Call` write no
 * property and fill in the tween themselves.
 */
#include "engine/tween/Path.h"
#include "engine/tween/RunningTween.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Writer = RunningTween::Writer;

/// One value of a node or a component.
template <class Holder, class Value>
struct Channel {
  // The bits have to cover all that `set` writes, for they are how a later tween finds the earlier
  // one it replaces.
  unsigned properties;
  Value (*get)(Holder&);
  void (*set)(Holder&, Value);
};

// clang-format off
constexpr Channel<Node, Vec2> kAnchored{kPosition, [](Node& n) { return n.position; }, [](Node& n, Vec2 v) { n.position = v; }};
constexpr Channel<Node, float> kX{kPositionX, [](Node& n) { return n.position.x; }, [](Node& n, float v) { n.position.x = v; }};
constexpr Channel<Node, float> kY{kPositionY, [](Node& n) { return n.position.y; }, [](Node& n, float v) { n.position.y = v; }};
constexpr Channel<Node, Vec2> kLocal{kPosition, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Channel<Node, Vec2> kWorld{kPosition, [](Node& n) { return n.WorldPosition(); }, [](Node& n, Vec2 v) { n.SetWorldPosition(v); }};
constexpr Channel<Node, Vec2> kBothScales{kScale, [](Node& n) { return n.scale; }, [](Node& n, Vec2 v) { n.scale = v; }};
constexpr Channel<Node, float> kWidthScale{kScaleX, [](Node& n) { return n.scale.x; }, [](Node& n, float v) { n.scale.x = v; }};
constexpr Channel<Node, float> kHeightScale{kScaleY, [](Node& n) { return n.scale.y; }, [](Node& n, float v) { n.scale.y = v; }};
constexpr Channel<Node, float> kAngle{kRotation, [](Node& n) { return n.rotation; }, [](Node& n, float v) { n.rotation = v; }};
constexpr Channel<Node, Vec2> kRectSize{kSize, [](Node& n) { return n.Size(); }, [](Node& n, Vec2 v) { n.SetSize(v); }};
constexpr Channel<Node, float> kGroupOpacity{kOpacity, [](Node& n) { return n.opacity; }, [](Node& n, float v) { n.opacity = v; }};
constexpr Channel<Graphic, float> kOwnAlpha{kAlpha, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; }};
// Writes the whole colour, alpha included, so it claims both bits and competes with `Alpha` as
// well as with another `Tint`.
constexpr Channel<Graphic, Color> kColor{kAlpha | kTint, [](Graphic& g) { return g.color; }, [](Graphic& g, Color v) { g.color = v; }};
constexpr Channel<Image, float> kFillAmount{kFill, [](Image& i) { return i.fill; }, [](Image& i, float v) { i.fill = v; }};
// clang-format on

template <class Holder>
Holder* HolderIn(const TweenTarget& target) {
  if constexpr (std::is_same_v<Holder, Node>) {
    return target.node;
  } else {
    // The cast gives null for a null component too, so a target given as a node goes on to the
    // search below.
    if (auto* itself = dynamic_cast<Holder*>(target.component)) return itself;
    Holder* found = target.node ? target.node->Get<Holder>() : nullptr;
    // An absent target is passed over in silence; only a node that lacks the graphic is reported.
    if (target.node && !found) Problem("{} has no picture to tween", target.node->Path());
    return found;
  }
}

/// `curveFrom` turns the start value into a function of the eased and the plain time.
template <class Holder, class Value, class CurveFrom>
TweenHandle Follow(const TweenTarget& target, Life owner, const Channel<Holder, Value>& channel,
                   float seconds, CurveFrom curveFrom) {
  Holder* holder = HolderIn<Holder>(target);
  // The empty handle ignores whatever is chained to it, so callers need no check.
  if (!holder) return {};
  RunningTween tween;
  tween.node = target.node;
  tween.target = holder->Lifetime();  // Which makes the raw pointer below safe.
  tween.owner = owner;
  tween.properties = channel.properties;
  tween.duration = seconds;
  // `channel` is held by reference and is used long after this call returns, so it must be one of
  // the constants above and not a local.
  tween.begin = [holder, &channel, curveFrom]() -> Writer {
    // The start value is read when `begin` runs, not when the tween is built, so the motion sets
    // out from wherever the holder is by then.
    return [holder, &channel, curve = curveFrom(channel.get(*holder))](float progress, float time) {
      channel.set(*holder, curve(progress, time));
    };
  };
  return AddTween(std::move(tween));
}

// At exactly 1 it gives `to` itself, since `Lerp` may miss it by a rounding error. Progress beyond
// 1, as from an ease that overshoots, still goes through `Lerp`.
template <class Value>
auto Towards(Value to) {
  return [to](Value from) {
    return [from, to](float t, float) { return t == 1 ? to : Lerp(from, to, t); };
  };
}

// The end is reckoned from the start value: by 0.2 from a scale of 1 heads for 1.2, so progress
// 0.5 gives 1.1 and progress 0 gives 1 again.
template <class Value>
auto By(Value amount) {
  return [amount](Value from) { return Towards(from + amount)(from); };
}

// Eased progress moves along the straight line while plain time drives the hops, so an ease does
// not distort their rhythm. `4 * hop * (1 - hop)` is 0 at both ends of a hop and 1 in its middle:
// with two jumps, time 0.25 gives hop 0.5 and the full height. At time 1 the hop is 0 again, so it
// lands on `to`. Zero or fewer jumps count as one.
auto Jumping(Vec2 to, float height, int jumps) {
  return [=](Vec2 from) {
    return [=](float progress, float time) {
      const float hop = glm::fract(time * std::max(jumps, 1));
      return Lerp(from, to, progress) + Vec2{0, 4 * height * hop * (1 - hop)};
    };
  };
}

// The path can be built only once the start is known, because the start is its first point. That
// also leaves one point in it when `points` is empty.
auto Along(std::vector<Vec2> points, bool smooth) {
  return [=](Vec2 from) {
    std::vector<Vec2> whole{from};
    whole.insert(whole.end(), points.begin(), points.end());
    return [path = Path{std::move(whole), smooth}](float t, float) { return path.At(t); };
  };
}

// Compares nodes, not owners, so it reaches tweens that other components started on this node, and
// those on its components, which carry the same node.
void ForEachOn(Node* node, void (TweenHandle::*operation)() const) {
  ForEachTween([&](const auto& tween) {
    if (node && tween->node == node) (TweenHandle{tween}.*operation)();
  });
}

}  // namespace

TweenTarget::TweenTarget(Node* node) : node{node} {}

// Keeps both: the component is tried first as the holder, and the node groups the tweens for
// `KillAll` and `CompleteAll`.
TweenTarget::TweenTarget(Component* component)
    : node{component ? &component->GetNode() : nullptr}, component{component} {}

TweenBuilder Tween(TweenTarget target) { return {target, Life::Forever()}; }

TweenHandle TweenBuilder::Move(Vec2 to, float seconds) {
  return Follow(target, owner, kAnchored, seconds, Towards(to));
}

TweenHandle TweenBuilder::MoveX(float to, float seconds) {
  return Follow(target, owner, kX, seconds, Towards(to));
}

TweenHandle TweenBuilder::MoveY(float to, float seconds) {
  return Follow(target, owner, kY, seconds, Towards(to));
}

TweenHandle TweenBuilder::MoveLocal(Vec2 to, float seconds) {
  return Follow(target, owner, kLocal, seconds, Towards(to));
}

TweenHandle TweenBuilder::MoveWorld(Vec2 to, float seconds) {
  return Follow(target, owner, kWorld, seconds, Towards(to));
}

TweenHandle TweenBuilder::JumpLocal(Vec2 to, float height, int jumps, float seconds) {
  // Set before the handle is returned, so an ease chained by the caller replaces it.
  return Follow(target, owner, kLocal, seconds, Jumping(to, height, jumps)).Ease(Ease::Linear);
}

TweenHandle TweenBuilder::JumpWorld(Vec2 to, float height, int jumps, float seconds) {
  return Follow(target, owner, kWorld, seconds, Jumping(to, height, jumps)).Ease(Ease::Linear);
}

TweenHandle TweenBuilder::PathLocal(std::vector<Vec2> points, float seconds, bool smooth) {
  return Follow(target, owner, kLocal, seconds, Along(std::move(points), smooth))
      .Ease(Ease::Linear);
}

TweenHandle TweenBuilder::PathWorld(std::vector<Vec2> points, float seconds, bool smooth) {
  return Follow(target, owner, kWorld, seconds, Along(std::move(points), smooth))
      .Ease(Ease::Linear);
}

TweenHandle TweenBuilder::Scale(Vec2 to, float seconds) {
  return Follow(target, owner, kBothScales, seconds, Towards(to));
}

TweenHandle TweenBuilder::ScaleX(float to, float seconds) {
  return Follow(target, owner, kWidthScale, seconds, Towards(to));
}

TweenHandle TweenBuilder::ScaleY(float to, float seconds) {
  return Follow(target, owner, kHeightScale, seconds, Towards(to));
}

TweenHandle TweenBuilder::Rotate(float toDegrees, float seconds) {
  return Follow(target, owner, kAngle, seconds, Towards(toDegrees));
}

TweenHandle TweenBuilder::Size(Vec2 to, float seconds) {
  return Follow(target, owner, kRectSize, seconds, Towards(to));
}

TweenHandle TweenBuilder::PunchScale(Vec2 by, float seconds) {
  // The return to the start comes from this ease alone: chain one that ends at 1 and the node
  // stays at its start plus `by`.
  return Follow(target, owner, kBothScales, seconds, By(by)).Ease(Ease::Punch);
}

TweenHandle TweenBuilder::PunchRotation(float byDegrees, float seconds) {
  return Follow(target, owner, kAngle, seconds, By(byDegrees)).Ease(Ease::Punch);
}

TweenHandle TweenBuilder::Opacity(float to, float seconds) {
  return Follow(target, owner, kGroupOpacity, seconds, Towards(to));
}

TweenHandle TweenBuilder::Alpha(float to, float seconds) {
  return Follow(target, owner, kOwnAlpha, seconds, Towards(to));
}

TweenHandle TweenBuilder::Tint(Color to, float seconds) {
  return Follow(target, owner, kColor, seconds, Towards(to));
}

TweenHandle TweenBuilder::Fill(float to, float seconds) {
  return Follow(target, owner, kFillAmount, seconds, Towards(to));
}

// Claims no property bits, since it cannot know what `apply` writes; several can run on one target
// side by side.
TweenHandle TweenBuilder::Number(float from, float to, float seconds,
                                 std::function<void(float)> apply) {
  if (!target.node) return {};
  RunningTween tween;
  tween.node = target.node;
  tween.target = target.component ? target.component->Lifetime() : target.node->Lifetime();
  tween.owner = owner;
  tween.duration = seconds;
  // The start is given, so the curve is made at once. `owner` is copied in because the builder may
  // be gone by the first update, and it is tested at each write so that `apply` is not called for
  // a dead owner.
  tween.begin = [curve = Towards(to)(from), apply, owner = owner]() -> Writer {
    return [=](float progress, float time) {
      if (owner && apply) apply(curve(progress, time));
    };
  };
  return AddTween(std::move(tween));
}

// Counts from 0 to 1 with nothing to apply and acts on completion, so `Kill` cancels the action
// and `Complete` brings it forward. Without a target node the action never runs.
TweenHandle TweenBuilder::Call(float afterSeconds, Action action) {
  return Number(0, 1, afterSeconds, {}).OnComplete(std::move(action));
}

void TweenBuilder::KillAll() { ForEachOn(target.node, &TweenHandle::Kill); }
void TweenBuilder::CompleteAll() { ForEachOn(target.node, &TweenHandle::Complete); }

}  // namespace engine
