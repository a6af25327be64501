#include "engine/render/DrawList.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr int kGridColumns = 64;

}  // namespace

void DrawList::Record(const Node* only) {
  used = 0;
  cellsPerPixel = Vec2{kGridColumns, kGridRows} / Screen::Size();
  Painter painter{*this};
  for (const SceneWalk::Entry& entry : walk.Run(SceneWalk::Filter::Drawn)) {
    if (only && !entry.node->IsInside(*only)) continue;
    clip = entry.clip;
    for (Graphic* graphic : SceneWalk::GraphicsOf(*entry.node)) {
      if (!graphic->IsLive() || graphic->color.a <= 0) continue;
      painter.transform = entry.toScreen;
      painter.opacity = entry.opacity;
      painter.blend = Blend::Alpha;
      Guard("Drawing", [&] { graphic->Draw(painter); });
    }
  }
}

void DrawList::Add(Texture& texture, Blend blend, const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  if (!bounds.Overlaps(clip)) return;

  const Cells cells = CellsUnder(bounds.Intersection(clip));
  Batch& batch = BatchFor(texture, blend, cells);
  batch.quads.push_back(quad);
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) batch.cells[row] |= cells.columns;
}

DrawList::Cells DrawList::CellsUnder(const Rect& bounds) const {
  const auto cell = [](float position, int count) {
    return std::clamp(static_cast<int>(position), 0, count - 1);
  };
  const Vec2 min = bounds.min * cellsPerPixel;
  const Vec2 max = bounds.max * cellsPerPixel;
  constexpr uint64_t kAll = ~uint64_t{0};
  return {
      kAll << cell(min.x, kGridColumns) & kAll >> (kGridColumns - 1 - cell(max.x, kGridColumns)),
      cell(min.y, kGridRows), cell(max.y, kGridRows)};
}

// A quad can join an earlier batch as long as nothing drawn since lies under it. The
// earliest one leaves the most freedom to the quads that go on top of it.
DrawList::Batch& DrawList::BatchFor(Texture& texture, Blend blend, const Cells& cells) {
  Batch* earliest = nullptr;
  for (size_t i = used; i-- > 0;) {
    Batch& batch = batches[i];
    if (batch.texture == &texture && batch.blend == blend && batch.clip == clip) earliest = &batch;
    uint64_t touched = 0;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) touched |= batch.cells[row];
    if (touched & cells.columns) break;
  }
  if (earliest) return *earliest;
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.texture = &texture;
  batch.blend = blend;
  batch.clip = clip;
  batch.quads.clear();
  batch.cells = {};
  return batch;
}

}  // namespace engine
