/*
 * Draws a colour with soft holes in it, using a mask texture around the holes and four plain fills
 * for the rest. The mask is kept until its area changes; the setters empty `maskArea` to force a
 * new one.
 */
#include "engine/ui/Cover.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// The edges are soft, so a coarse mask does.
constexpr float kUnitsPerTexel = 2;

/// Negative inside.
float DistanceToRoundedBox(Vec2 point, const Rect& box, float radius) {
  // For a 100 by 60 box with radius 10, a point 60 to the right of the centre gives (20, -20), so
  // the distance is 20 - 10 = 10.
  const Vec2 beyond = glm::abs(point - box.Centre()) - box.Size() / 2.0f + radius;
  return glm::length(glm::max(beyond, Vec2{0})) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
         radius;
}

Bitmap MaskOf(const Cover& cover, const Rect& area) {
  const Vec2 texels = glm::ceil(area.Size() / kUnitsPerTexel);
  Bitmap bitmap{static_cast<int>(texels.x), static_cast<int>(texels.y)};
  // White all over, so the colour is applied when drawing and can change without a new mask.
  std::ranges::fill(bitmap.rgba, 255);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Row 0 is the top of the bitmap but y grows upwards, hence the flip; the half samples the
      // middle of a texel.
      const Vec2 fraction = (Vec2{x, bitmap.height - 1 - y} + 0.5f) / texels;
      bitmap.At(x, y)[3] = std::lround(255 * cover.Density(area.At(fraction)));
    }
  }
  return bitmap;
}

}  // namespace

REGISTER_COMPONENT(Cover);

void Cover::Describe(Attributes& attributes) {
  Graphic::Describe(attributes);
  attributes.Add("softness", softness);
}

void Cover::SetCircle(int index, Vec2 centre, float radius) {
  SetBox(index, Rect::Around(centre, Vec2{2 * radius}), radius);
}

void Cover::SetBox(int index, const Rect& box, float cornerRadius) {
  // A radius beyond half the shorter side is cut: 15 on a 40 by 20 box becomes 10.
  const Hole hole{box, std::min({cornerRadius, box.Size().x / 2, box.Size().y / 2})};
  if (std::exchange(holes.at(index), hole) != hole) maskArea = {};
}

void Cover::ClearHoles() {
  holes = {};
  maskArea = {};
}

float Cover::Density(Vec2 local) const {
  float density = 1;
  for (const std::optional<Hole>& hole : holes) {
    if (!hole) continue;
    const float distance = DistanceToRoundedBox(local, hole->box, hole->cornerRadius);
    // Multiplying lets either hole clear a spot where both reach. The minimum of 1 keeps the two
    // edges of `smoothstep` apart, as it is undefined when they meet.
    density *= glm::smoothstep(0.0f, std::max(softness, 1.0f), distance);
  }
  return density;
}

Rect Cover::AroundHoles() const {
  std::optional<Rect> all;
  for (const std::optional<Hole>& hole : holes) {
    // The first hole is joined with itself, so the origin is not drawn in.
    if (hole) all = hole->box.Union(all.value_or(hole->box));
  }
  if (!all) return {};
  // Two texels more than the fade, so the mask has its full colour where the plain fills join it.
  const float fade = softness + 2 * kUnitsPerTexel;
  return Rect{all->min - fade, all->max + fade}.Intersection(GetNode().LocalRect());
}

void Cover::Draw(Painter& painter) {
  const Rect whole = GetNode().LocalRect();
  const Rect area = AroundHoles();
  if (area.IsEmpty()) return painter.Fill(whole, color);
  // Only the part around the holes is a texture, so that a hole can move in every frame.
  if (maskArea != area) {
    mask = std::make_shared<Texture>(MaskOf(*this, area));
    maskArea = area;
  }
  painter.Draw(*mask, area, {Vec2{0}, Vec2{1}}, color);
  // The strips below and above take the full width and the side ones only the height between, so a
  // see-through colour is nowhere laid on twice.
  painter.Fill({whole.min, {whole.max.x, area.min.y}}, color);
  painter.Fill({{whole.min.x, area.max.y}, whole.max}, color);
  painter.Fill({{whole.min.x, area.min.y}, {area.min.x, area.max.y}}, color);
  painter.Fill({{area.max.x, area.min.y}, {whole.max.x, area.max.y}}, color);
}

}  // namespace engine
