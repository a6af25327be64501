/*
 * Reads animations from XML into channels and sorted events, and keeps the sprites they show in a
 * list, so that a channel can hold a sprite as a number. `Read` merges the bases, settles the
 * duration that keys are timed against, adds the element's own keys and events, and stores the
 * result last. Bases are looked up among the animations already stored, so the order of elements
 * matters. Storing may move earlier animations, so a pointer from `Find` holds only until the next
 * `Read`.
 */
#include "engine/skeleton/AnimationSet.h"

#include <algorithm>

#include "engine/assets/Resources.h"

namespace engine {
namespace {

using enum Property;

constexpr float kUsualFade = 0.12f;

// An attribute may fill several rows: "scale" is read once for each axis and "color" once for each
// of three parts. Within one key a later row wins, so "scaleX" overrides the x of "scale".
constexpr std::pair<std::string_view, Property> kChannels[] = {
    {"x", X},          {"y", Y},           {"rotate", Rotate}, {"scale", ScaleX},
    {"scale", ScaleY}, {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha},
    {"color", Red},    {"color", Green},   {"color", Blue},    {"sprite", Property::Sprite},
    {"order", Order},  {"active", Active},
};

template <class T>
T Parsed(std::string_view text) {
  T value{};
  Parse(text, value);
  return value;
}

/// A later key replaces an earlier or inherited one for the same property.
void Put(std::vector<Channel>& channels, Channel channel) {
  std::erase_if(channels, [&](const Channel& other) {
    return other.target == channel.target && other.property == channel.property;
  });
  channels.push_back(std::move(channel));
}

// Needs the events in order of time, since it looks only at the last, and at least one key in
// every channel. A repeating channel counts for one period, without its delay.
float EndOf(const Animation& animation) {
  float end = animation.events.empty() ? 0 : animation.events.back().time;
  for (const Channel& channel : animation.channels) {
    const float last = channel.delay + channel.curve.keys.back().time;
    end = std::max(end, channel.period > 0 ? channel.period : last);
  }
  return end;
}

}  // namespace

AnimationSet::AnimationSet(const XmlElement& root)
    : folder{root.Get("folder", std::string{})}, fade{root.Get("fade", kUsualFade)} {}

void AnimationSet::Read(const XmlElement& element, const Targets& targets) {
  element.AllowOnly("id duration base fade loop trigger next");
  Animation animation{.name = element.Get<std::string>("id"),
                      .fade = element.Get("fade", fade),
                      .loop = element.Get("loop", false),
                      .trigger = element.Get("trigger", std::string{}),
                      .next = element.Get("next", std::string{})};
  if (Find(animation.name)) element.Fail("a second animation called " + animation.name);
  Inherit(animation, element);
  // Comes before the keys, because `ReadKey` derives their span from it. The longest base stands
  // in when no duration is written.
  animation.duration = element.Get("duration", animation.duration);

  for (const XmlElement& child : element.children) {
    if (child.tag == "Key") {
      ReadKey(animation, child, targets(child));
    } else if (child.tag == "Event") {
      child.AllowOnly("at name");
      animation.events.push_back({child.Get<float>("at"), child.Get<std::string>("name")});
    } else {
      child.Fail("an animation holds only <Key> and <Event>");
    }
  }
  // The sort is stable, so at equal times inherited events stay ahead of the element's own.
  // `EndOf` depends on this order.
  std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
  // A written duration holds even if keys run past it. Otherwise an inherited 0.5 with an event at
  // 0.8 gives 0.8.
  if (!element.Find("duration"))
    animation.duration = std::max(animation.duration, EndOf(animation));
  animations.push_back(std::move(animation));
}

void AnimationSet::Inherit(Animation& animation, const XmlElement& element) const {
  for (const std::string& name : element.Get("base", std::vector<std::string>{})) {
    const Animation* base = Find(name);
    if (!base) element.Fail("no animation called " + name + " comes before this one");
    animation.duration = std::max(animation.duration, base->duration);
    animation.events.insert(animation.events.end(), base->events.begin(), base->events.end());
    for (Channel channel : base->channels) {
      // In a base of 1 second, a key at 0.2 with a delay of 0.3 moves to 0.5 and gets a period of
      // 1, so under an animation of 3 seconds it comes at 0.5, 1.5 and 2.5. A channel with its own
      // period keeps that and its delay.
      if (channel.period == 0) {
        // It repeats under a longer animation, and its delay is then part of each round.
        for (Curve::Key& key : channel.curve.keys) key.time += channel.delay;
        channel.delay = 0;
        channel.period = base->duration;
      }
      Put(animation.channels, std::move(channel));
    }
  }
}

void AnimationSet::ReadKey(Animation& animation, const XmlElement& key,
                           const std::vector<int>& targets) {
  key.AllowOnly(
      "bone node ease delay period x y rotate scale scaleX scaleY alpha color sprite order active");
  const float delay = key.Get("delay", 0.0f);
  const float period = key.Get("period", 0.0f);
  // Without a period, the curve gets what the delay leaves of the duration: 0.7 for a duration of
  // 1 and a delay of 0.3.
  Curve::Reading reading{.span = period > 0 ? period : animation.duration - delay,
                         .ease = key.Get("ease", Ease::InOutSine)};
  for (const auto& [attribute, property] : kChannels) {
    const std::string* text = key.Find(attribute);
    if (!text) continue;
    reading.stepped = Jumps(property);
    reading.value = [&, p = property](std::string_view value) { return ReadValue(value, p); };
    try {
      const Curve curve = Curve::Read(*text, reading);
      for (const int target : targets) {
        Put(animation.channels, {target, property, curve, delay, period});
      }
    } catch (const BadValue& error) {
      key.Fail(std::string{attribute} + ": " + error.what());
    }
  }
}

float AnimationSet::ReadValue(std::string_view text, Property property) {
  switch (property) {
    case ScaleX:  // "1.1,0.9" squashes.
      return Parsed<float>(text.substr(0, text.find(',')));
    case ScaleY:
      // Without a comma, `find` gives npos and npos + 1 wraps to 0, so a single number serves both
      // axes.
      return Parsed<float>(text.substr(text.find(',') + 1));
    case Red:
      return Parsed<Color>(text).r;
    case Green:
      return Parsed<Color>(text).g;
    case Blue:
      return Parsed<Color>(text).b;
    case Property::Sprite:
      return SpriteIndex(text);
    default:
      return Parsed<float>(text);
  }
}

float AnimationSet::SpriteIndex(std::string_view name) {
  // Index 0 is the null sprite that the list starts with.
  if (name.empty() || name == "none") return 0;
  const bool optional = name.ends_with('?');
  // `optional` counts as 1 here, which cuts off the "?".
  std::string path{name.substr(0, name.size() - optional)};
  // With the folder "hero", "walk" becomes "hero/walk"; a name that already has a slash is left as
  // it is.
  if (!folder.empty() && path.find('/') == std::string::npos) path.insert(0, folder + '/');
  const SpritePtr sprite = optional ? Resources::FindSprite(path) : Parsed<SpritePtr>(path);
  // A sprite already listed keeps its index, and a new one gets the old size of the list, which is
  // where it is then added.
  const auto index = std::ranges::find(sprites, sprite) - sprites.begin();
  if (index == std::ssize(sprites)) sprites.push_back(sprite);
  return static_cast<float>(index);
}

const Animation* AnimationSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
