/*
 * Draws a node's sprite or plain colour, whole or filled in part. `Draw` chooses the way: solid,
 * radial, sliced, whole or cut straight. The partial and sliced ways share `UvAt`, which ties a
 * point on the node to its place in the texture. Sprite changes go through `SetSprite`, which
 * brings the pivot and the size into line.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Resources.h"
#include "engine/render/Painter.h"

namespace engine {

REGISTER_COMPONENT(Graphic);
REGISTER_COMPONENT(Image);

namespace {

/// Where a point of `rect` lies in the picture `uv` that is stretched over it.
Vec2 UvAt(Vec2 point, const Rect& rect, const Rect& uv) {
  // The rectangle counts y upwards and the texture downwards, so the bottom left corner gives (0,
  // 1).
  const Vec2 fraction = (point - rect.min) / rect.Size();
  return uv.At({fraction.x, 1 - fraction.y});
}

/// Draws the part of a stretched picture that lies within `shown`.
void DrawPart(Painter& painter, Texture& texture, const Rect& rect, const Rect& uv,
              const Rect& shown, Color color) {
  const Rect part = rect.Intersection(shown);
  if (part.IsEmpty()) return;
  // The texture is cut along with the rectangle, so a partial fill hides some of the picture and
  // does not squeeze it.
  painter.Draw(texture, part,
               {UvAt({part.min.x, part.max.y}, rect, uv), UvAt({part.max.x, part.min.y}, rect, uv)},
               color);
}

}  // namespace

void Image::Describe(Attributes& attributes) {
  Graphic::Describe(attributes);
  attributes.Add("sprite", sprite).Add("fill", fill).Add("fillMode", fillMode);
  attributes.Add("stretch", stretch).Add("solid", solid).Add("additive", additive);
  attributes.Add("spritePivot", spritePivot).Add("nativeSize", nativeSize);
}

void Image::Inspect(Inspection& inspection) const {
  if (sprite) inspection.sprite = sprite->name;
}

void Image::OnLoaded() {
  const Node& node = GetNode();
  // An image whose node has no extra size and whose anchors span nothing would be invisible, so it
  // takes the size of its sprite. This must precede `SetSprite`, which reads the flag.
  nativeSize |= !solid && node.ExtraSize() == Vec2{0} && node.Anchors().Size() == Vec2{0};
  SetSprite(sprite);
}

void Image::SetSprite(SpritePtr wanted) {
  sprite = std::move(wanted);
  if (sprite && spritePivot) GetNode().SetPivot(sprite->pivot);
  if (nativeSize) SetNativeSize();
}

void Image::SetSprite(std::string_view name) { SetSprite(Resources::LoadSprite(name)); }

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->size);
}

void Image::Draw(Painter& painter) {
  if (additive) painter.blend = Blend::Additive;
  if (solid) return painter.Fill(Shown(GetNode().LocalRect()), color);
  if (!sprite || fill <= 0) return;

  const Rect area = Area();
  // Relies on the radial modes standing last in the enum. It comes before the sliced case, so a
  // sliced sprite that is partly filled this way is drawn as one stretched picture.
  if (fill < 1 && fillMode >= FillMode::Clockwise) return DrawRadial(painter, area);
  if (sprite->IsSliced()) return DrawSliced(painter, area);
  if (fill >= 1) return painter.Draw(*sprite, area, color);
  DrawPart(painter, *sprite->texture, area, sprite->uv, Shown(area), color);
}

Rect Image::Area() const {
  const Node& node = GetNode();
  if (stretch || node.Size() == sprite->size || sprite->IsSliced()) return node.LocalRect();
  // Fits the sprite in without distorting it: 100 by 50 on a node of 300 by 100 gives ratios 3 and
  // 2, so it is drawn at 200 by 100, placed about the pivot. It needs a sprite, which `Draw` has
  // checked.
  const Vec2 ratio = node.Size() / sprite->size;
  const Vec2 size = sprite->size * std::min(ratio.x, ratio.y);
  return {-node.Pivot() * size, (1.0f - node.Pivot()) * size};
}

Rect Image::Shown(const Rect& area) const {
  // With a fill of 0.25, `Right` shows the left quarter and `Left` starts at 0.75 of the width.
  const float part = Clamp01(fill);
  switch (fillMode) {
    case FillMode::Right:
      return {area.min, area.At({part, 1})};
    case FillMode::Left:
      return {area.At({1 - part, 0}), area.max};
    case FillMode::Up:
      return {area.min, area.At({1, part})};
    case FillMode::Down:
      return {area.At({0, 1 - part}), area.max};
    default:
      return area;
  }
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
  if (area.IsEmpty()) return;
  const Vec2 low{sprite->slice.left, sprite->slice.bottom};
  const Vec2 high{sprite->slice.right, sprite->slice.top};
  // Borders that do not fit shrink alike both ways, so that round corners stay round.
  const Vec2 room = area.Size() / glm::max(low + high, Vec2{1e-3f});
  // Borders of 30 and 30 on a width of 40 shrink by 40 / 60, to 20 each. The tiny minimum above
  // avoids dividing by zero when there are no borders.
  const float shrink = std::min({room.x, room.y, 1.0f});

  const Rect whole{Vec2{0}, sprite->size};
  // Four cut lines for each axis, on the node and in the sprite; cell i lies between lines i and i
  // + 1. The corners keep their proportions and the middles stretch.
  const Vec2 to[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  const Vec2 from[] = {whole.min, low, whole.max - high, whole.max};
  const Rect shown = Shown(area);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      const Rect uv{UvAt({from[column].x, from[row + 1].y}, whole, sprite->uv),
                    UvAt({from[column + 1].x, from[row].y}, whole, sprite->uv)};
      DrawPart(painter, *sprite->texture, cell, uv, shown, color);
    }
  }
}

// A fan of up to eight triangles, cut at the corners and the middles of the sides.
void Image::DrawRadial(Painter& painter, const Rect& area) const {
  const auto corner = [&](Vec2 point) {
    return Painter::Corner{point, UvAt(point, area, sprite->uv), color};
  };
  const auto rim = [&](float turns) {
    const float angle = turns * 2 * kPi * (fillMode == FillMode::Clockwise ? 1 : -1);
    // Turn 0 points straight up, and sine for x makes positive angles run clockwise.
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the ray out to the edge of the rectangle: an eighth
    // of a turn, (0.71, 0.71), becomes (1, 1), the top right corner.
    return corner(area.At(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  constexpr float kEighth = 0.125f;
  // Stepping by eighths meets every corner, so no triangle cuts one off. A fill of 0.3 takes
  // three: to 0.125, to 0.25 and to 0.3.
  for (float start = 0; start < fill; start += kEighth) {
    const Painter::Corner end = rim(std::min(start + kEighth, fill));
    // Repeating the last corner makes a triangle of the quad.
    painter.Quad(*sprite->texture, {corner(area.Centre()), rim(start), end, end});
  }
}

}  // namespace engine
