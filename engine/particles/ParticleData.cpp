/*
 * Reads a particle effect from XML into plain values that the player of the effect only looks up.
 * The root's own attributes come first, then one `Emitter` is built for each child, with the
 * effect's duration handed down to it. Attributes are converted by `Parse` overloads and the
 * over-life ones by `OverLife`. Contradictory settings fail on the element that holds them, so
 * playback need not check for them.
 */
#include "engine/particles/ParticleData.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"

namespace engine {
namespace {

// A missing attribute gives a curve with the single value 1, which leaves whatever it multiplies
// as it is. With `channel`, each value is parsed as a colour and one component kept, so "color" is
// read three times, once for each of red, green and blue.
Curve OverLife(const XmlElement& element, std::string_view attribute,
               float Color::*channel = nullptr) {
  const std::string* text = element.Find(attribute);
  if (!text) return {{{.value = 1}}};
  Curve::Reading reading{.span = 1};
  if (channel) {
    reading.value = [channel](std::string_view value) {
      Color color;
      Parse(value, color);
      return color.*channel;
    };
  }
  try {
    return Curve::Read(*text, reading);
  } catch (const BadValue& error) {
    // Puts the attribute's name in front, since the curve reader is given only the text.
    element.Fail(fmt::format("{}: {}", attribute, error.what()));
  }
}

}  // namespace

void Parse(std::string_view text, Spread& spread) {
  // "20..40" has its dots at 2, so min reads "20" and max reads from 4 on, "40". Without dots both
  // read the whole text, and "30" gives 30 to 30.
  const size_t dots = text.find("..");
  Parse(text.substr(0, dots), spread.min);
  Parse(dots == std::string_view::npos ? text : text.substr(dots + 2), spread.max);
}

// Members are initialised in the order of their declaration, and `duration` reads `delay`, so
// `delay` must stay declared before it. In an effect of 2 seconds, a delay of 0.5 leaves a default
// duration of 1.5.
Emitter::Emitter(const XmlElement& element, float effectDuration)
    : sprites{element.Get<std::vector<SpritePtr>>("sprite")},
      tints{element.Get("tint", std::vector{kWhite})},
      burst{element.Get("burst", 0)},
      rate{element.Get("rate", 0.0f)},
      delay{element.Get("delay", 0.0f)},
      duration{element.Get("duration", effectDuration - delay)},
      shape{element.Get("shape", Shape::Circle)},
      at{element.Get("at", Vec2{0})},
      area{element.Get("area", Vec2{0})},
      life{element.Get("life", Spread{1, 1})},
      speed{element.Get("speed", Spread{})},
      angle{element.Get("angle", Spread{})},
      radial{!element.Find("angle")},
      gravity{element.Get("gravity", 0.0f)},
      drag{element.Get("drag", 0.0f)},
      sway{element.Get("sway", 0.0f)},
      size{element.Get("size", Spread{})},
      rotation{element.Get("rotate", Spread{})},
      spin{element.Get("spin", Spread{})},
      flutter{element.Get("flutter", Spread{})},
      align{element.Get("align", false)},
      additive{element.Get("additive", false)},
      scale{OverLife(element, "scale")},
      alpha{OverLife(element, "alpha")},
      red{OverLife(element, "color", &Color::r)},
      green{OverLife(element, "color", &Color::g)},
      blue{OverLife(element, "color", &Color::b)} {
  // An attribute that is read above has to be named here too.
  element.AllowOnly(
      "sprite tint burst rate delay duration shape at area life speed angle gravity drag sway "
      "size rotate spin flutter align additive scale alpha color");
  if (sprites.empty() || tints.empty()) element.Fail("sprite and tint cannot be empty");
  if (burst <= 0 && rate <= 0) element.Fail("an emitter needs a burst or a rate");
  // The default duration would otherwise be zero or negative.
  if (delay >= effectDuration) element.Fail("the delay outlasts the effect's duration");
}

// A running total, not the number due in this frame, so the caller emits the difference. With
// burst 5, rate 10, delay 0.5 and duration 1, it is 0 before 0.5, 5 + ceil(2.5) = 8 at 0.75, and
// stays at 15 from 1.5 on.
int Emitter::CountBy(float time) const {
  if (time < delay) return 0;
  return burst + static_cast<int>(std::ceil(rate * std::min(time - delay, duration)));
}

ParticleData::ParticleData(const XmlElement& root)
    : duration{root.Get("duration", 1.0f)},
      loop{root.Get("loop", false)},
      prewarm{root.Get("prewarm", false)},
      space{root.Get("space", Space::Local)} {
  root.AllowOnly("duration loop prewarm space");
  // Checked before the children, whose delays are measured against it. Playback also takes the
  // time modulo this value.
  if (duration <= 0) root.Fail("the duration must be above 0");
  for (const XmlElement& child : ExpandXml(root).children) {
    if (child.tag != "Emitter") child.Fail("an effect holds only <Emitter>");
    emitters.emplace_back(child, duration);
  }
}

// An upper bound from the top of each life range; 0 without emitters.
float ParticleData::LongestLife() const {
  float longest = 0;
  for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.life.max);
  return longest;
}

void Parse(std::string_view name, std::shared_ptr<const ParticleData>& data) {
  data = Resources::Load<ParticleData>(fmt::format("particles/{}.xml", name));
}

}  // namespace engine
