/*
 * Takes a still picture of a node by recording what it draws and keeping the quads in the space of
 * a new node. `Stand` places that node and captures; `Leave` adds a fade that ends in its
 * destruction.
 */
#include "engine/ui/Afterimage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

Painter::Corner CornerOf(const Vertex& vertex, const Affine& fromScreen) {
  const auto [r, g, b, a] = vertex.color;
  // Packs the colour bytes as red, green, blue: 255, 128, 0 becomes 0xFF8000. Alpha goes apart, as
  // a fraction.
  return {fromScreen * vertex.position, vertex.uv, Color::Hex(r << 16 | g << 8 | b, a / 255.0f)};
}

}  // namespace

Node& Afterimage::Stand(const Node& part, const Node& whole) {
  Node& node = Node::Create("Afterimage", whole.Parent());
  node.SetSiblingIndex(whole.SiblingIndex());
  node.SetWorldPosition(part.WorldPosition());
  node.layer = whole.layer;
  node.order = whole.order;
  // Has to come after the parent and the position are set, because the capture inverts this node's
  // transform.
  node.Add<Afterimage>().Capture(part);
  return node;
}

Node& Afterimage::Leave(const Node& part, const Node& whole, float realSeconds) {
  Node& node = Stand(part, whole);
  engine::Tween(node).Opacity(0, realSeconds).IgnoreTimeScale().OnComplete([&node] {
    node.Destroy();
  });
  return node;
}

void Afterimage::Capture(const Node& part) {
  DrawList list;
  list.Record(&part);
  // Recorded corners are in screen space; this takes them back into the node's own, so the picture
  // moves with the node.
  const Affine fromScreen = (Camera::ToScreen() * GetNode().ToWorld()).Inverse();
  for (const DrawList::Batch& batch : list.Batches()) {
    Piece& piece = pieces.emplace_back(Piece{batch.texture, batch.texture->life, batch.blend});
    const bool clipped = batch.clip != Screen::Viewport();
    for (const Quad& quad : batch.quads) {
      // The picture is not clipped, so what a list had half scrolled away is left out.
      const bool whole =
          batch.clip.Contains(quad[0].position) && batch.clip.Contains(quad[2].position);
      if (clipped && !whole) continue;
      std::ranges::transform(quad, piece.quads.emplace_back().begin(),
                             [&](const Vertex& vertex) { return CornerOf(vertex, fromScreen); });
    }
  }
}

void Afterimage::Draw(Painter& painter) {
  for (const Piece& piece : pieces) {
    // The texture is a raw pointer, good only while its life lasts.
    if (piece.textureLife.expired()) continue;
    painter.blend = piece.blend;
    for (const auto& quad : piece.quads) painter.Quad(*piece.texture, quad);
  }
}

}  // namespace engine
