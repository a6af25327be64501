/*
 * Draws a frame's draw list with the processor and returns it as a bitmap, which can be saved as a
 * PNG. Batches are taken in list order, each quad is cut into two triangles, and a pixel whose
 * centre lies in a triangle gets a filtered, tinted texel mixed over what is there. Coverage is
 * decided in whole numbers, colours are floats from 0 to 255. A batch with a target draws into
 * that texture's canvas, which later batches may show, so the order must stay.
 */
#include "engine/render/Rasteriser.h"

#include <glm/vec4.hpp>

#include "engine/assets/ImageFile.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Rgba = glm::vec4;

Rgba Load(const uint8_t* bytes) { return Rgba(bytes[0], bytes[1], bytes[2], bytes[3]); }

// Mixes the four nearest texels. Texel centres lie at halves, hence the 0.5: at width 4, a `uv.x`
// of 0.5 gives 1.5, half of texel 1 and half of texel 2. Past the border the outermost texels
// repeat.
Rgba Sample(const Bitmap& bitmap, Vec2 uv) {
  const Vec2 last(bitmap.width - 1, bitmap.height - 1);
  const Vec2 at = glm::clamp(uv * (last + 1.0f) - 0.5f, Vec2{0}, last);
  const int x = static_cast<int>(at.x), right = std::min(x + 1, bitmap.width - 1);
  const int y = static_cast<int>(at.y), below = std::min(y + 1, bitmap.height - 1);
  return Lerp(Lerp(Load(bitmap.At(x, y)), Load(bitmap.At(right, y)), at.x - x),
              Lerp(Load(bitmap.At(x, below)), Load(bitmap.At(right, below)), at.x - x), at.y - y);
}

/// In whole sixteenths of a pixel, so that two triangles agree exactly about the edge they share.
struct Point {
  static constexpr int kSteps = 16;

  // The limit keeps steps within 16 million, so the products in `Edge::Side` stay far inside 64
  // bits.
  static Point Of(Vec2 pixels) {
    constexpr float kFarthest = 1e6f;
    const Vec2 steps = glm::clamp(pixels, -kFarthest, kFarthest) * float{kSteps};
    return {std::lround(steps.x), std::lround(steps.y)};
  }

  int64_t x, y;
};

struct Edge {
  // Twice the signed area of the triangle with `p`, positive when the three run clockwise on
  // screen, where y grows downwards.
  int64_t Side(Point p) const {
    return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
  }
  /// A pixel exactly on an edge belongs to one of the two triangles only.
  bool Includes(int64_t side) const {
    // Run clockwise, a top edge goes right and a left edge goes up, and these take the tied
    // pixels. The neighbour runs along the same edge the other way, so it leaves them out.
    return side > 0 || (side == 0 && (to.y == from.y ? to.x > from.x : to.y < from.y));
  }

  Point from, to;
};

void BlendInto(uint8_t* pixel, Rgba source, Blend blend) {
  // Where nothing is clear, mixing gives what replacing would; the same sums for both keep a
  // picture the same to the last bit however it was drawn.
  const float alpha = source.a / 255;
  const float kept = blend == Blend::Additive ? 1 : 1 - alpha;
  // Alpha is left as it was. Additive sums can pass 255, so they are capped before the cast.
  for (int channel = 0; channel < 3; ++channel) {
    pixel[channel] = static_cast<uint8_t>(
        std::min(pixel[channel] * kept + source[channel] * alpha + 0.5f, 255.0f));
  }
}

void DrawTriangle(Bitmap& target, const DrawList::Batch& batch, const Vertex& a, const Vertex& b,
                  const Vertex& c) {
  const Point pa = Point::Of(a.position), pb = Point::Of(b.position), pc = Point::Of(c.position);
  const int64_t area = Edge{pa, pb}.Side(pc);
  // The tests below need clockwise corners, so the others are drawn with two swapped. An area of
  // zero must return before the division by it.
  if (area < 0) DrawTriangle(target, batch, a, c, b);
  if (area <= 0) return;

  const Edge facingA{pb, pc}, facingB{pc, pa}, facingC{pa, pb};
  const Rect box = Rect{glm::floor(glm::min(a.position, glm::min(b.position, c.position))),
                        glm::ceil(glm::max(a.position, glm::max(b.position, c.position)))}
                       .Intersection({glm::round(batch.clip.min), glm::round(batch.clip.max)})
                       .Intersection({Vec2{0}, Vec2(target.width, target.height)});
  const Bitmap& texture = batch.texture->Pixels();
  const Rgba tintA = Load(a.color.data()) / 255.0f, tintB = Load(b.color.data()) / 255.0f,
             tintC = Load(c.color.data()) / 255.0f;
  // The three sides add up to the area, so the weights add up to 1.
  const float perArea = 1.0f / area;
  for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
    for (int x = static_cast<int>(box.min.x); x < box.max.x; ++x) {
      const Point centre{x * Point::kSteps + Point::kSteps / 2,
                         y * Point::kSteps + Point::kSteps / 2};
      const int64_t sa = facingA.Side(centre), sb = facingB.Side(centre), sc = facingC.Side(centre);
      if (!facingA.Includes(sa) || !facingB.Includes(sb) || !facingC.Includes(sc)) continue;
      const float wa = sa * perArea, wb = sb * perArea, wc = sc * perArea;
      const Rgba texel = Sample(texture, a.uv * wa + b.uv * wb + c.uv * wc);
      if (texel.a > 0)
        BlendInto(target.At(x, y), texel * (tintA * wa + tintB * wb + tintC * wc), batch.blend);
    }
  }
}

}  // namespace

Bitmap Rasterise(const DrawList& list) {
  Bitmap target{static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y)};
  // Mixing never writes alpha, so the window has to be made opaque here.
  for (size_t alpha = 3; alpha < target.rgba.size(); alpha += 4) target.rgba[alpha] = 255;
  for (const DrawList::Batch& batch : list.Batches()) {
    // The pictures under backdrops are kept in their textures from one frame to the next.
    Bitmap& into = batch.target ? batch.target->Canvas() : target;
    for (const Quad& quad : batch.quads) {
      DrawTriangle(into, batch, quad[0], quad[1], quad[2]);
      // With the last corner repeated, this triangle has no area and draws nothing.
      DrawTriangle(into, batch, quad[0], quad[2], quad[3]);
    }
  }
  list.Drawn();
  return target;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  Files::Write(file, EncodePng(bitmap));
}

}  // namespace engine
