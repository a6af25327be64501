/*
 * Keeps the recent world positions of a node and draws them as a ribbon. `LateUpdate` ages the
 * points, drops the expired ones and adds the present place; `Draw` brings them into the node's
 * space and joins neighbours with quads. Being kept in world space, the ribbon stays behind when
 * the node moves.
 */
#include "engine/particles/Trail.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::Describe(Attributes& attributes) {
  Graphic::Describe(attributes);
  attributes.Add("thickness", thickness).Add("life", life).Add("emitting", emitting);
  attributes.Add("additive", additive).Add("realTime", realTime);
}

void Trail::LateUpdate() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  for (Point& point : points) point.age += seconds;
  std::erase_if(points, [&](const Point& point) { return point.age >= life; });
  const Vec2 here = GetNode().WorldPosition();
  // A node at rest adds no points, so its ribbon shrinks away.
  if (emitting && (points.empty() || points.back().world != here)) points.push_back({here});
}

void Trail::Draw(Painter& painter) {
  if (points.size() < 2) return;
  const Affine toNode = GetNode().ToWorld().Inverse();
  // Solid along the middle and clear at the edges, which stands in for anti-aliasing.
  const auto across = [&](size_t i) {
    // From the point before to the point after, which smooths the corners. The first and last
    // points stand in for their missing neighbour.
    const Vec2 along = toNode.Direction(points[std::min(i + 1, points.size() - 1)].world -
                                        points[i > 0 ? i - 1 : 0].world);
    // With a life of 0.3 and a thickness of 24, a point aged 0.15 has strength 0.5 and reaches 6
    // to either side.
    const float strength = 1 - points[i].age / life;
    // Neighbours can coincide when the node turns straight back; this avoids dividing by zero.
    const float length = std::max(glm::length(along), 1e-6f);
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2 * strength / length);
    const Vec2 middle = toNode * points[i].world;
    const Vec2 uv{0.5f};
    return std::array<Painter::Corner, 3>{{{middle + side, uv, color.WithAlpha(0)},
                                           {middle, uv, color.WithAlpha(color.a * strength)},
                                           {middle - side, uv, color.WithAlpha(0)}}};
  };

  painter.blend = additive ? Blend::Additive : Blend::Alpha;
  auto from = across(0);
  for (size_t i = 1; i < points.size(); ++i) {
    const auto to = across(i);
    painter.Quad(Texture::White(), {from[0], to[0], to[1], from[1]});
    // The other half, sharing the middle edge with the first.
    painter.Quad(Texture::White(), {from[2], to[2], to[1], from[1]});
    from = to;
  }
  painter.blend = Blend::Alpha;
}

}  // namespace engine
