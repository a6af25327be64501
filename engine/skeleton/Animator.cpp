/*
 * Drives node properties from the animations in its data. `OnLoaded` resolves the node paths once,
 * `Play` records the properties at rest and shows the first pose, and `Update` advances the head,
 * applies the pose, starts a following animation and then runs handlers and listeners. Code called
 * on the way may itself call `Play` or `Stop`, so `Apply` checks the head before each channel and
 * `Update` holds its own reference to the animation.
 */
#include "engine/skeleton/Animator.h"

#include "engine/skeleton/AnimatorData.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// Null for the properties that jump, which are no plain numbers on a node.
float* FieldOf(Node& node, Property property) {
  using enum Property;
  switch (property) {
    case X:
      return &node.position.x;
    case Y:
      return &node.position.y;
    case Rotate:
      return &node.rotation;
    case ScaleX:
      return &node.scale.x;
    case ScaleY:
      return &node.scale.y;
    case Alpha:
      return &node.opacity;
    case Red:
      return &node.Require<Graphic>().color.r;
    case Green:
      return &node.Require<Graphic>().color.g;
    case Blue:
      return &node.Require<Graphic>().color.b;
    default:
      return nullptr;
  }
}

void Write(Node& node, Property property, float value, const AnimationSet& animations) {
  if (float* field = FieldOf(node, property)) *field = value;
  if (property == Property::Sprite) node.Require<Image>().SetSprite(animations.SpriteAt(value));
  if (property == Property::Order) node.order = static_cast<int>(value);
  if (property == Property::Active) node.SetActive(value != 0);
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Attributes& attributes) {
  attributes.Add("animator", data).Add("animation", startingAnimation);
  attributes.Add("timeScale", timeScale).Add("realTime", realTime);
}

void Animator::Inspect(Inspection& inspection) const {
  if (head.animation) inspection.animation = head.animation->name;
}

void Animator::OnLoaded() {
  graphic = GetNode().Get<Graphic>();
  if (!data) return;
  for (const std::string& path : data->nodes) {
    // A missing node still takes its place as an empty reference, because channels find their
    // target by index.
    if (targets.emplace_back(path == "." ? &GetNode() : GetNode().Find(path))) continue;
    Problem("The animator on {} finds no node \"{}\"", GetNode().Path(), path);
  }
}

void Animator::OnEnabled() {
  if (!startingAnimation.empty()) Play(startingAnimation);
}

bool Animator::HasAnimation(std::string_view name) const {
  return data && data->animations.Find(name);
}

float Animator::Duration(std::string_view name) const {
  return HasAnimation(name) ? data->animations.Find(name)->duration : 0;
}

void Animator::Play(std::string_view name) {
  if (!HasAnimation(name)) return Problem("Missing animation \"{}\" on {}", name, GetNode().Path());
  // Must come before `rest` is filled. With x at rest at 100 and moved to 110, reading it first
  // would make 110 the new rest, and each replay would drift further.
  Stop();
  const Animation* animation = data->animations.Find(name);
  rest.clear();
  for (const Channel& channel : animation->channels) {
    const Ref<Node> node = targets[channel.target];
    const float* field = node ? FieldOf(*node, channel.property) : nullptr;
    // Missing nodes and properties that jump get a 0, which keeps `rest` in step with the
    // channels.
    rest.push_back(field ? *field : 0);
  }
  head = shown = {animation, animation->loop};
  Apply();
}

void Animator::SetTrigger(std::string_view trigger) {
  if (data) {
    const std::vector<Animation>& all = data->animations.All();
    // The first animation read with this trigger wins.
    const auto found = std::ranges::find(all, trigger, &Animation::trigger);
    if (found != all.end()) return Play(found->name);
  }
  Problem("Missing trigger \"{}\" on {}", trigger, GetNode().Path());
}

void Animator::Stop() {
  // The head is emptied at once, so a second call finds no animation and restores nothing. A
  // finished animation is still in the head, so it is undone as well.
  const Animation* animation = std::exchange(head, {}).animation;
  for (size_t i = 0; animation && i < rest.size(); ++i) {
    const Channel& channel = animation->channels[i];
    const Ref<Node> node = targets[channel.target];
    // Sprite, order and active state stay as the animation left them.
    if (node && !Jumps(channel.property)) *FieldOf(*node, channel.property) = rest[i];
  }
}

void Animator::Apply() {
  // Activating a node runs callbacks, which may play something else.
  const Animation* animation = head.animation;
  // Once the head holds another animation or none, the remaining channels are dropped, since
  // `rest` may no longer belong to them.
  for (size_t i = 0; head.animation == animation && i < animation->channels.size(); ++i) {
    const Channel& channel = animation->channels[i];
    if (const Ref<Node> node = targets[channel.target]) {
      Write(*node, channel.property, channel.ValueAt(head.time, rest[i]), data->animations);
    }
  }
}

void Animator::Update() {
  if (!IsPlaying()) return;
  if (head.loop && graphic && graphic->UnderAPopup()) {
    // The picture under the popup shows the pose of the last frame drawn before it covered this.
    if (shown.animation == head.animation && shown.time != head.time) {
      head = shown;
      Apply();
    }
    return;
  }
  // Taken before the step: if the last frame drawn stood at 0.50 and a popup opens after this step
  // reaches 0.52, the waiting loop goes back to 0.50.
  shown = head;
  // Stays valid when `Play` replaces the head, because the animation belongs to `data`.
  const Animation& animation = *head.animation;
  passed.clear();
  const bool ended =
      head.Advance((realTime ? Time::RealDelta() : Time::Delta()) * timeScale, passed);
  Apply();
  // Before the listeners, so that what they play wins.
  if (ended && !animation.next.empty()) Play(animation.next);
  for (const Animation::Event* event : passed) {
    if (RunHandler(GetNode(), event->name)) continue;
    Problem("No handler \"{}\" for the animator on {}", event->name, GetNode().Path());
  }
  // An animation that does not loop gets past here once per play, since `IsPlaying` turns false at
  // its end.
  if (!ended) return;
  completed(animation.name);
  complete();
}

}  // namespace engine
