#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr int kGridColumns = Cells::kColumns;
constexpr uint8_t kOpaque = 255;
/// Of the window. A smaller run of solid quads saves little by not mixing, and would cost a draw
/// call of its own.
constexpr float kSmallestSolidRun = kWindowShareOfADrawCall;

/// Where the quad lets nothing through, mixing it with what is below would change nothing.
bool IsSolid(const Texture& texture, Blend blend, const Quad& quad) {
  if (blend == Blend::Additive) return false;
  Rect uv{quad[0].uv, quad[0].uv};
  for (const Vertex& vertex : quad) {
    if (vertex.color[3] != kOpaque) return false;
    uv = uv.Union({vertex.uv, vertex.uv});
  }
  return texture.IsSolid(uv);
}

float PixelsOf(const Quad& quad) {
  float twice = 0;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec2 a = quad[i].position, b = quad[(i + 1) % quad.size()].position;
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

/// Whether the quad, which may be turned, covers the whole of `area`.
bool Covers(const Quad& quad, const Rect& area) {
  const auto sideOf = [&](size_t edge, Vec2 point) {
    const Vec2 from = quad[edge].position, to = quad[(edge + 1) % quad.size()].position;
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  for (const Vec2 corner :
       {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
    float least = 0, most = 0;
    for (size_t edge = 0; edge < quad.size(); ++edge) {
      least = std::min(least, sideOf(edge, corner));
      most = std::max(most, sideOf(edge, corner));
    }
    if (least < 0 && most > 0) return false;
  }
  return true;
}

}  // namespace

Cells Cells::Under(const Rect& bounds, Vec2 perPixel) {
  const auto cell = [](float position, int count) {
    return std::clamp(static_cast<int>(position), 0, count - 1);
  };
  const Vec2 min = bounds.min * perPixel;
  const Vec2 max = bounds.max * perPixel;
  constexpr uint64_t kAll = ~uint64_t{0};
  return {kAll << cell(min.x, kColumns) & kAll >> (kColumns - 1 - cell(max.x, kColumns)),
          cell(min.y, kRows), cell(max.y, kRows)};
}

void DrawList::Record(const Node* only) {
  const bool keepsPictures = only == nullptr;
  if (keepsPictures) snapshots.Start();
  Walk(only);
  if (keepsPictures && snapshots.HeldOverTheTop()) {
    // A backdrop went: what it covered is drawn where it is now.
    snapshots.Start(snapshots.TopCut());
    Walk(only);
  }
  SeparateSolidRuns();
  if (keepsPictures) snapshots.Compose(batches, used, composed, hidden);
}

void DrawList::Walk(const Node* only) {
  used = 0;
  floor = 0;
  hidden.clear();
  heldBack = false;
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
      staging = snapshots.Noting();
      graphic->underAPopup = staging && snapshots.Covers(graphic->serial);
      Guard("Drawing", [&] { graphic->Draw(painter); });
      const bool backdrop = !only && Snapshots::Allowed() && IsBackdrop(*graphic, entry);
      if (staging) {
        staging = false;
        // What a finger holds follows it even under a popup: held still there, a dragged dish
        // would leap to the finger when the popup closed.
        snapshots.Note(graphic->serial, clip, !backdrop && !Input::Holds(*entry.node));
        if (!only && snapshots.Unchanged()) {
          heldBack = true;
        } else if (heldBack) {
          PlaceHeldBack();  // This graphic's quads too.
        } else {
          snapshots.ForEachOfTheGraphic([&](Texture& texture, Blend blend, const Quad& quad,
                                            const Rect&) { Place(texture, blend, quad); });
        }
      }
      if (!backdrop) continue;
      const bool same = heldBack && snapshots.EndsUnchanged();
      if (same) {
        // Not drawn again, though its pages are still wanted.
        snapshots.ForEachOfTheLayer([&](Texture& texture, Blend, const Quad&, const Rect&) {
          if (hidden.empty() || hidden.back() != &texture) hidden.push_back(&texture);
        });
        heldBack = false;
      }
      if (heldBack) PlaceHeldBack();
      if (same || used > floor) {
        snapshots.CutAt(used, CatchesTaps(entry), same);
        floor = used;
      }
    }
  }
  if (heldBack) PlaceHeldBack();
}

void DrawList::PlaceHeldBack() {
  const Rect within = clip;
  snapshots.ForEachOfTheLayer([&](Texture& texture, Blend blend, const Quad& quad, const Rect& in) {
    clip = in;
    Place(texture, blend, quad);
  });
  clip = within;
  heldBack = false;
}

void DrawList::Drawn() const {
  for (Texture* picture : Pictures()) picture->holds = Generation();
}

bool DrawList::CatchesTaps(const SceneWalk::Entry& entry) {
  return entry.takesInput &&
         std::ranges::any_of(entry.node->Components(), [](const auto& component) {
           const auto* target = dynamic_cast<const PointerTarget*>(component.get());
           return target && target->IsLive();
         });
}

bool DrawList::IsBackdrop(const Graphic& graphic, const SceneWalk::Entry& entry) const {
  if (!graphic.FillsItsNode() || graphic.color.a * entry.opacity >= 1) return false;
  const Rect shown = Screen::Viewport().Intersection({Vec2{0}, Screen::Size()});
  if (entry.clip.Intersection(shown) != shown) return false;
  const Rect local = entry.node->LocalRect();
  Quad corners;
  const Vec2 points[] = {
      local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  for (size_t i = 0; i < corners.size(); ++i) corners[i].position = entry.toScreen * points[i];
  return Covers(corners, shown);
}

void DrawList::Add(Texture& texture, Blend blend, const Quad& quad) {
  // Under a backdrop, a graphic that only moved stays where the picture has it, which is known
  // once it has drawn all its quads.
  if (staging) return snapshots.Take(texture, blend, quad);
  Place(texture, blend, quad);
}

void DrawList::Place(Texture& texture, Blend blend, const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  if (!bounds.Overlaps(clip)) return;

  // Opaque is decided here, from the picture, and a run of quads is drawn so only if it pays.
  const bool solid = IsSolid(texture, blend, quad);
  if (blend == Blend::Opaque) blend = Blend::Alpha;
  // A backdrop that hides the whole window hides all that came before it, which need not be drawn.
  const Rect window{Vec2{0}, Screen::Size()};
  if (solid && clip.Intersection(window) == window && Covers(quad, window)) {
    for (size_t i = 0; i < used; ++i) hidden.push_back(batches[i].texture);
    used = 0;
    floor = 0;
    snapshots.Forget();
  }

  const Cells cells = CellsUnder(bounds.Intersection(clip));
  Batch& batch = BatchFor(texture, blend, cells);
  batch.quads.push_back(quad);
  batch.solidPixels.push_back(solid ? PixelsOf(quad) : 0);
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) batch.cells[row] |= cells.columns;
}

// A quad can join an earlier batch as long as nothing drawn since lies under it. The
// earliest one leaves the most freedom to the quads that go on top of it.
DrawList::Batch& DrawList::BatchFor(Texture& texture, Blend blend, const Cells& cells) {
  Batch* earliest = nullptr;
  for (size_t i = used; i-- > floor;) {
    Batch& batch = batches[i];
    if (batch.texture == &texture && batch.blend == blend && batch.clip == clip) earliest = &batch;
    if (batch.Touches(cells)) break;
  }
  if (earliest) return *earliest;
  Batch& batch = NextBatch(batches, used);
  batch.Reuse(texture, blend, clip, nullptr);
  return batch;
}

/// Whether a run of its solid quads is large enough to be drawn on its own; one that makes up the
/// whole batch turns the batch opaque there and then.
bool DrawList::NeedsSplitting(Batch& batch) const {
  if (batch.blend != Blend::Alpha) return false;
  const float smallest = kSmallestSolidRun * Screen::Size().x * Screen::Size().y;
  float run = 0;
  bool large = false;
  for (const float pixels : batch.solidPixels) {
    run = pixels > 0 ? run + pixels : 0;
    large |= run >= smallest;
  }
  if (!large) return false;
  if (std::ranges::find(batch.solidPixels, 0.0f) == batch.solidPixels.end()) {
    batch.blend = Blend::Opaque;
    return false;
  }
  return true;
}

DrawList::Batch& DrawList::Append(std::vector<Batch>& into, size_t& count, const Batch& like,
                                  Blend blend) {
  Batch& batch = NextBatch(into, count);
  batch.Reuse(*like.texture, blend, like.clip, nullptr);
  batch.cells = like.cells;
  return batch;
}

void DrawList::SeparateSolidRuns() {
  bool any = false;
  for (size_t i = 0; i < used; ++i) any |= NeedsSplitting(batches[i]);
  if (!any) return;
  const float smallest = kSmallestSolidRun * Screen::Size().x * Screen::Size().y;
  size_t count = 0;
  for (size_t i = 0; i < used; ++i) {
    snapshots.MoveCuts(i, count);
    const Batch& batch = batches[i];
    if (!NeedsSplitting(batches[i])) {
      Batch& copy = Append(spare, count, batch, batch.blend);
      copy.quads.assign(batch.quads.begin(), batch.quads.end());
      copy.solidPixels.assign(batch.solidPixels.begin(), batch.solidPixels.end());
      continue;
    }
    size_t mixed = SIZE_MAX;  // Its place, since appending may move the batches.
    for (size_t quad = 0; quad < batch.quads.size();) {
      size_t end = quad;
      float run = 0;
      while (end < batch.quads.size() && batch.solidPixels[end] > 0)
        run += batch.solidPixels[end++];
      if (run >= smallest) {
        Batch& opaque = Append(spare, count, batch, Blend::Opaque);
        opaque.quads.assign(batch.quads.begin() + quad, batch.quads.begin() + end);
        opaque.solidPixels.assign(batch.solidPixels.begin() + quad,
                                  batch.solidPixels.begin() + end);
        mixed = SIZE_MAX;
        quad = end;
        continue;
      }
      end = std::max(end, quad + 1);
      if (mixed == SIZE_MAX) {
        Append(spare, count, batch, Blend::Alpha);
        mixed = count - 1;
      }
      Batch& into = spare[mixed];
      into.quads.insert(into.quads.end(), batch.quads.begin() + quad, batch.quads.begin() + end);
      into.solidPixels.insert(into.solidPixels.end(), batch.solidPixels.begin() + quad,
                              batch.solidPixels.begin() + end);
      quad = end;
    }
  }
  snapshots.MoveCuts(used, count);
  std::swap(batches, spare);
  used = count;
}

}  // namespace engine
