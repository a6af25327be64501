#include "engine/render/Snapshots.h"

#include <algorithm>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

/// A popup closed a moment ago is often followed by another, which can draw into the same pictures.
constexpr int kRecordingsToKeep = 120;
/// Past this share of the window changed, a picture is drawn again in one piece rather than in
/// parts, each of which costs a draw call for every batch that it touches.
constexpr float kMostlyChanged = 0.6f;
constexpr std::array<uint8_t, 4> kOpaqueBlack{0, 0, 0, 255};
constexpr std::array<uint8_t, 4> kUntinted{255, 255, 255, 255};

struct Allowance {
  bool allowed = true;
};

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

Rect Window() { return {Vec2{0}, Screen::Size()}; }

Quad QuadOver(const Rect& area, std::array<uint8_t, 4> color, const Rect& uv) {
  return {Vertex{area.min, color, uv.min},
          Vertex{{area.max.x, area.min.y}, color, {uv.max.x, uv.min.y}},
          Vertex{area.max, color, uv.max},
          Vertex{{area.min.x, area.max.y}, color, {uv.min.x, uv.max.y}}};
}

Batch& Append(std::vector<Batch>& into, size_t& count, Texture& texture, Blend blend,
              const Rect& clip, Texture* target) {
  Batch& batch = NextBatch(into, count);
  batch.Reuse(texture, blend, clip, target);
  batch.cells.fill(~uint64_t{0});
  return batch;
}

Rect BoundsOf(const Quad& quad, const Rect& clip) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  bounds = bounds.Intersection(clip);
  return {glm::floor(bounds.min), glm::ceil(bounds.max)};
}

}  // namespace

Snapshots::Snapshots() = default;
Snapshots::~Snapshots() = default;

bool& Snapshots::Allowed() { return PerRun<Allowance>().allowed; }

void Snapshots::Start(size_t below) {
  drawn.clear();
  cuts.clear();
  noting = Allowed() && !heldCuts.empty();
  holdBelow = noting ? below : 0;
  lastHeld = SIZE_MAX;
  matches.clear();
  moved.clear();
  graphicFrom = notedFrom = 0;
  size = glm::ivec2(glm::round(Screen::Size()));
  keeps.resize(heldCuts.size());
  for (size_t layer = 0; layer < keeps.size(); ++layer)
    keeps[layer] = noting && PictureHolds(layer);
  BeginLayer();
}

bool Snapshots::PictureHolds(size_t layer) const {
  return notedBefore && layer < heldCuts.size() && size == sizeBefore && layer < pictures.size() &&
         pictures[layer] && pictures[layer]->holds == generation;
}

void Snapshots::BeginLayer() {
  const size_t layer = cuts.size();
  unchanged = layer < keeps.size() && keeps[layer] && (cuts.empty() || cuts.back().unchanged);
}

void Snapshots::CutAt(size_t batch, bool modal, bool same) {
  cuts.push_back({batch, drawn.size(), batch, modal, same});
  BeginLayer();
}

std::pair<size_t, size_t> Snapshots::HeldLayer(size_t layer) const {
  if (heldCuts.empty()) return {0, held.size()};
  const size_t from = layer == 0 ? 0 : heldCuts[std::min(layer, heldCuts.size()) - 1].drawn;
  return {from, layer < heldCuts.size() ? heldCuts[layer].drawn : held.size()};
}

bool Snapshots::EndsUnchanged() const {
  const auto [from, to] = HeldLayer(cuts.size());
  return unchanged && drawn.size() - TopCut() == to - from;
}

std::pair<size_t, size_t> Snapshots::HeldQuadsOf(uint64_t graphic, size_t likely) {
  const auto run = [&](size_t start) {
    size_t end = start;
    while (end < held.size() && held[end].graphic == graphic) ++end;
    return std::pair{start, end - start};
  };
  // A graphic is drawn once a frame, so its quads are one run.
  if (likely < held.size() && held[likely].graphic == graphic &&
      (likely == 0 || held[likely - 1].graphic != graphic))
    return run(likely);
  if (!indexed) IndexHeld();
  const auto found = std::ranges::lower_bound(heldGraphics, std::pair{graphic, size_t{0}});
  if (found == heldGraphics.end() || found->first != graphic) return {kNone, 0};
  return run(found->second);
}

bool Snapshots::HeldStill(size_t index) const {
  for (const Cut& cut : heldCuts) {
    if (index < cut.drawn) return cut.modal;
  }
  return false;
}

void Snapshots::IndexHeld() {
  heldGraphics.clear();
  for (size_t i = 0; i < held.size(); ++i) {
    if (i == 0 || held[i].graphic != held[i - 1].graphic)
      heldGraphics.emplace_back(held[i].graphic, i);
  }
  std::ranges::sort(heldGraphics);
  indexed = true;
}

void Snapshots::Take(Texture& texture, Blend blend, const Quad& quad) {
  drawn.push_back({quad, Rect{}, texture.serial, 0, &texture, kNone, blend});
}

void Snapshots::Note(uint64_t graphic, const Rect& clip, bool holdable) {
  const size_t first = notedFrom = std::exchange(graphicFrom, drawn.size());
  const size_t quads = drawn.size() - first;
  const auto [heldFrom, heldTo] = HeldLayer(cuts.size());
  const size_t likely = heldFrom + (first - TopCut());
  const auto [from, count] = HeldQuadsOf(graphic, likely);
  bool holds = holdable && count == quads && first + quads <= holdBelow &&
               Window().Intersection(clip) == Window();
  bool moving = false;
  bool same = true;  // Alike, and where the picture has it.
  for (size_t i = 0; i < quads; ++i) {
    Drawn& now = drawn[first + i];
    now.clip = clip;
    now.graphic = graphic;
    const bool alike = from != kNone && i < count && Alike(now, held[from + i]);
    matches.push_back(alike ? from + i : kNone);
    holds = holds && alike && HeldStill(from + i);
    if (!alike) {
      same = false;
      continue;
    }
    const Drawn& was = held[from + i];
    if (was.actual == kNone) {
      const bool there = now.quad == was.quad;
      moving = moving || !there;
      same = same && there;
    } else {
      // Held in place, it may have come to rest elsewhere, which is told below.
      moving = moving || now.quad != heldMoved[was.actual];
      same = false;
    }
  }
  // Come to rest, it is drawn where it is, in one step.
  if (holds && moving) {
    for (size_t i = 0; i < quads; ++i) {
      Drawn& now = drawn[first + i];
      const Drawn& was = held[from + i];
      if (now.quad == was.quad) continue;
      now.actual = moved.size();
      moved.push_back(now.quad);
      now.quad = was.quad;
      lastHeld = first + i;
    }
    same = true;
  }
  // In the picture's order, and nothing before it came or went.
  unchanged = unchanged && same && from == likely && count == quads && from + count <= heldTo;
}

bool Snapshots::Covers(uint64_t graphic) {
  if (!noting) return false;
  // Asked before the graphic draws, so its quads would begin where the next are taken down.
  const size_t likely = HeldLayer(cuts.size()).first + (drawn.size() - TopCut());
  const auto [from, count] = HeldQuadsOf(graphic, likely);
  return count > 0 && HeldStill(from);
}

void Snapshots::Forget() {
  cuts.clear();
  unchanged = false;
}

void Snapshots::MoveCuts(size_t from, size_t to) {
  for (Cut& cut : cuts) {
    if (cut.recorded == from) cut.batch = to;
  }
}

void Snapshots::Compose(std::vector<Batch>& batches, size_t& used, std::vector<Batch>& into,
                        std::vector<Texture*>& hidden) {
  ++generation;
  const size_t layers = Allowed() ? cuts.size() : 0;
  KeepPictures(layers);
  size_t count = 0;
  size_t pictured = 0;  // The layers drawn from their pictures; the rest are drawn as they are.
  below.clear();
  for (; pictured < layers; ++pictured) {
    const size_t layer = pictured;
    parts.assign(below.begin(), below.end());
    // As it was told at the start of the recording, since a layer that stayed as its picture has
    // it then has no batches to draw it again with.
    const bool whole = layer >= keeps.size() || !keeps[layer];
    if (!whole && !cuts[layer].unchanged) FindChanges(layer, parts);
    float changed = 0;
    for (const Rect& part : parts) changed += AreaOf(part);
    if (whole || changed > kMostlyChanged * AreaOf(Window())) parts.assign(1, Window());
    const size_t first = layer == 0 ? 0 : cuts[layer - 1].batch;
    if (layer > 0 && !whole && !PaysToRedraw(layer, parts, batches)) break;
    Redraw(layer, parts, batches, into, count);
    for (size_t batch = first; batch < cuts[layer].batch; ++batch)
      hidden.push_back(batches[batch].texture);
    std::swap(parts, below);
  }
  shown.resize(pictured);
  if (pictured > 0) {
    Batch& top = Append(into, count, *pictures[pictured - 1], Blend::Opaque, Window(), nullptr);
    top.quads.push_back(QuadOver(Window(), kUntinted, {Vec2{0}, Vec2{1}}));
    top.solidPixels.push_back(AreaOf(Window()));
    for (size_t batch = cuts[pictured - 1].batch; batch < used; ++batch) {
      std::swap(NextBatch(into, count), batches[batch]);
    }
    std::swap(batches, into);
    used = count;
  }
  std::swap(held, drawn);
  std::swap(heldMoved, moved);
  drawn.clear();  // Until the next recording starts, a list of one node may take quads down.
  graphicFrom = notedFrom = 0;
  heldCuts.assign(cuts.begin(), cuts.begin() + static_cast<ptrdiff_t>(layers));
  indexed = false;
  sizeBefore = size;
  notedBefore = noting;
}

// A popup over a popup that changes in several places at once may take more draw calls drawn into
// its picture than drawn as it is, over the picture below it. But drawn as it is, it mixes all its
// pixels over the window, its backdrop's too, and drawn into its picture only those in the parts
// that changed: a list scrolled under a guide's dim changes a third of the window, and would
// otherwise mix the dim over all of it every frame. So each way is priced in pixels mixed and draw
// calls, the parts also merged, the nearest first, as fewer parts take fewer calls. Drawn as it is,
// the layer also leaves its picture behind, to be drawn whole in the next frame.
bool Snapshots::PaysToRedraw(size_t layer, std::vector<Rect>& changed,
                             std::span<const Batch> batches) const {
  const size_t first = cuts[layer - 1].batch, asItIs = cuts[layer].batch - first;
  // No dearer in draw calls, and cheaper in pixels: most frames stop here.
  if (RedrawCalls(layer, changed, batches) <= asItIs) return true;
  // In windows mixed, counting the backdrop alone: that understates what the parts save, but
  // adding up the rest of the layer would cost a look at every quad.
  const auto price = [](size_t calls, float share) {
    return static_cast<float>(calls) * kWindowShareOfADrawCall + share;
  };
  float cheapest = 2 * price(asItIs, 1);
  bool pays = false;
  merging.assign(changed.begin(), changed.end());
  while (!merging.empty()) {
    float area = 0;
    for (const Rect& part : merging) area += AreaOf(part);
    const float share = area / AreaOf(Window());
    if (share > kMostlyChanged) break;
    if (const float cost = price(RedrawCalls(layer, merging, batches), share); cost < cheapest) {
      cheapest = cost;
      changed.assign(merging.begin(), merging.end());
      pays = true;
    }
    if (merging.size() < 2) break;
    MergeNearest(merging);
  }
  return pays;
}

size_t Snapshots::RedrawCalls(size_t layer, const std::vector<Rect>& changed,
                              std::span<const Batch> batches) const {
  const Vec2 cellsPerPixel = Vec2{Cells::kColumns, Cells::kRows} / Screen::Size();
  size_t calls = changed.empty() ? 0 : 1;
  for (size_t index = layer == 0 ? 0 : cuts[layer - 1].batch; index < cuts[layer].batch; ++index) {
    for (const Rect& part : changed) {
      const Batch& batch = batches[index];
      calls += !batch.clip.Intersection(part).IsEmpty() &&
               batch.Touches(Cells::Under(part, cellsPerPixel));
    }
  }
  return calls;
}

void Snapshots::KeepPictures(size_t layers) {
  shown.clear();
  if (layers == 0) {
    if (++framesWithout > kRecordingsToKeep) pictures.clear();
    return;
  }
  framesWithout = 0;
  if (pictures.size() < layers) pictures.resize(layers);
  for (size_t layer = 0; layer < layers; ++layer) {
    auto& picture = pictures[layer];
    if (!picture || picture->width != size.x || picture->height != size.y)
      picture = Texture::Target(size.x, size.y);
    shown.push_back(picture.get());
  }
}

/// The same part of the same picture, perhaps moved or tinted.
bool Snapshots::Alike(const Drawn& a, const Drawn& b) {
  // A texture that is written to, the glyphs', only ever gains pictures where nothing drew from.
  if (a.graphic != b.graphic || a.texture != b.texture || a.blend != b.blend || a.clip != b.clip)
    return false;
  for (size_t i = 0; i < a.quad.size(); ++i) {
    if (a.quad[i].uv != b.quad[i].uv) return false;
  }
  return true;
}

void Snapshots::FindChanges(size_t layer, std::vector<Rect>& into) const {
  const size_t from = layer == 0 ? 0 : cuts[layer - 1].drawn, to = cuts[layer].drawn;
  const size_t heldFrom = layer == 0 ? 0 : heldCuts[layer - 1].drawn,
               heldTo = heldCuts[layer].drawn;
  heldSeen.resize(held.size());
  const auto add = [&](const Drawn& quad) { AddPart(into, BoundsOf(quad.quad, quad.clip)); };
  size_t last = heldFrom;
  for (size_t i = from; i < to; ++i) {
    const Drawn& now = drawn[i];
    const size_t match = matches[i];
    if (match == kNone || match < heldFrom || match >= heldTo) {
      add(now);  // New here.
      continue;
    }
    heldSeen[match] = generation;
    // Drawn in another order, it may cover what it lay under.
    const bool reordered = match < last;
    last = std::max(last, match);
    if (!reordered && now.quad == held[match].quad) continue;
    add(held[match]);
    add(now);
  }
  for (size_t i = heldFrom; i < heldTo; ++i) {
    if (heldSeen[i] != generation) add(held[i]);  // Gone.
  }
}

/// Keeps the parts apart, since a batch drawn twice where two overlap would be mixed twice, and
/// few, since each costs draw calls.
void Snapshots::AddPart(std::vector<Rect>& into, Rect part) const {
  part = part.Intersection(Window());
  if (part.IsEmpty()) return;
  for (auto near = into.begin(); near != into.end();) {
    if (!Rect{near->min - 1.0f, near->max + 1.0f}.Overlaps(part)) {
      ++near;
      continue;
    }
    part = part.Union(*near);
    into.erase(near);
    near = into.begin();
  }
  into.push_back(part);
  if (into.size() > kMostParts) MergeNearest(into);
}

/// The two parts whose union adds the least.
void Snapshots::MergeNearest(std::vector<Rect>& into) const {
  size_t best[2] = {0, 1};
  float least = INFINITY;
  for (size_t a = 0; a < into.size(); ++a) {
    for (size_t b = a + 1; b < into.size(); ++b) {
      const float growth = AreaOf(into[a].Union(into[b])) - AreaOf(into[a]) - AreaOf(into[b]);
      if (growth < least) least = growth, best[0] = a, best[1] = b;
    }
  }
  const Rect merged = into[best[0]].Union(into[best[1]]);
  into.erase(into.begin() + static_cast<ptrdiff_t>(best[1]));
  into.erase(into.begin() + static_cast<ptrdiff_t>(best[0]));
  AddPart(into, merged);
}

/// Into the layer's picture: in each part, the picture below (or black), then the layer's batches.
void Snapshots::Redraw(size_t layer, const std::vector<Rect>& changed,
                       std::span<const Batch> batches, std::vector<Batch>& into,
                       size_t& count) const {
  if (changed.empty()) return;
  Texture* picture = pictures[layer].get();
  const Vec2 window = Screen::Size();
  Batch& base = Append(into, count, layer == 0 ? Texture::White() : *pictures[layer - 1],
                       Blend::Opaque, Window(), picture);
  for (const Rect& part : changed) {
    const Rect uv =
        layer == 0 ? Rect{Vec2{0}, Vec2{1}} : Rect{part.min / window, part.max / window};
    base.quads.push_back(QuadOver(part, layer == 0 ? kOpaqueBlack : kUntinted, uv));
    base.solidPixels.push_back(AreaOf(part));
  }
  const Vec2 cellsPerPixel = Vec2{Cells::kColumns, Cells::kRows} / window;
  const size_t first = layer == 0 ? 0 : cuts[layer - 1].batch;
  for (size_t index = first; index < cuts[layer].batch; ++index) {
    const Batch& batch = batches[index];
    for (const Rect& part : changed) {
      const Rect clip = batch.clip.Intersection(part);
      if (clip.IsEmpty() || !batch.Touches(Cells::Under(part, cellsPerPixel))) continue;
      Batch& copy = Append(into, count, *batch.texture, batch.blend, clip, picture);
      copy.cells = batch.cells;
      copy.quads.assign(batch.quads.begin(), batch.quads.end());
      copy.solidPixels.assign(batch.solidPixels.begin(), batch.solidPixels.end());
    }
  }
}

}  // namespace engine
