#include "engine/render/Painter.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::array<uint8_t, 4> Bytes(Color color, float opacity) {
  // NOLINTBEGIN(bugprone-incorrect-roundings): never negative, and `lround` is a call.
  const auto byte = [](float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
  };
  // NOLINTEND(bugprone-incorrect-roundings)
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * opacity)};
}

/// A picture goes over its strips only where they leave out at least this many window pixels for
/// each quad that they add. Here a quad costs about as much as mixing 250 pixels: ten thousand
/// coins drawn 32 pixels wide over three strips each, which leave out 110 pixels a quad, took a
/// quarter longer than drawn whole. The cut lies lower, under the 120 and more that the smallest
/// pictures of the map and the level leave out, so that those keep their strips and mix no more.
constexpr float kQuadPixels = 120;

bool PaysForStrips(const Sprite& sprite, const Rect& rect, const Affine& toWindow) {
  const Vec2 size = rect.Size();
  const float windowPixels = std::abs(toWindow.Determinant() * size.x * size.y);
  const auto extraQuads = static_cast<float>(sprite.strips.size() - 1);
  return windowPixels * sprite.stripsLeaveOut >= extraQuads * kQuadPixels;
}

}  // namespace

void Painter::Draw(Texture& texture, const Rect& rect, const Rect& uv, Color color) {
  const auto bytes = Bytes(color, opacity);
  if (bytes[3] == 0) return;
  list.Add(texture, blend,
           {Vertex{transform * Vec2{rect.min.x, rect.max.y}, bytes, uv.min},
            Vertex{transform * rect.max, bytes, {uv.max.x, uv.min.y}},
            Vertex{transform * Vec2{rect.max.x, rect.min.y}, bytes, uv.max},
            Vertex{transform * rect.min, bytes, {uv.min.x, uv.max.y}}});
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color) {
  if (sprite.strips.empty() || !PaysForStrips(sprite, rect, transform))
    return Draw(*sprite.texture, sprite.ShownPartOf(rect), sprite.ShownUv(), color);
  const auto bytes = Bytes(color, opacity);
  if (bytes[3] == 0) return;
  for (const Sprite::Strip& strip : sprite.strips) {
    const auto corners = strip.Corners([&](Vec2 part) {
      return Vertex{transform * rect.At({part.x, 1 - part.y}), bytes, sprite.uv.At(part)};
    });
    list.Add(*sprite.texture, blend, {corners[0], corners[1], corners[2], corners[3]});
  }
}

void Painter::Draw(const Sprite& sprite, const Affine& placement, Color color) {
  const Affine outer = transform;
  transform = outer * placement;
  Draw(sprite, sprite.Bounds(), color);
  transform = outer;
}

void Painter::Fill(const Rect& rect, Color color) {
  Draw(Texture::White(), rect, {Vec2{0}, Vec2{1}}, color);
}

void Painter::Quad(Texture& texture, const std::array<Corner, 4>& corners) {
  engine::Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {transform * corners[i].position, Bytes(corners[i].color, opacity), corners[i].uv};
  }
  list.Add(texture, blend, quad);
}

}  // namespace engine
