/*
 * Packs rasterised glyphs into rows, called shelves, on texture pages and remembers where each one
 * went. Get answers a known key from the map and passes a new one to Add. Shelves on earlier pages
 * go on filling, while new ones open on the last page. When the eighth page has no height left for
 * another shelf, AddPage forgets all places and starts again with a raised generation.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 8;
/// Shelves come in multiples of this height, so that glyphs of similar size share one.
constexpr int kShelfStep = 8;

Bitmap InWhite(const GlyphBitmap& glyph) {
  Bitmap bitmap{glyph.width, glyph.height};
  std::ranges::fill(bitmap.rgba, 255);
  for (size_t i = 0; i < glyph.coverage.size(); ++i) bitmap.rgba[i * 4 + 3] = glyph.coverage[i];
  return bitmap;
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Get(const Key& key) {
  if (const auto known = entries.find(key); known != entries.end()) return known->second;
  const Entry entry = Add(Shaper::Rasterise(key.glyph, key.pixelsPerEm, key.swell, key.shift));
  // Stored only after Add, which may empty the map on its way through AddPage.
  return entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& glyph) {
  if (std::max(glyph.width, glyph.height) > kPageSize) return {};
  // Rounds up to whole steps, so 17 becomes 24 and 16 stays. The page size is itself a multiple of
  // the step, so a height that passed the check above still fits.
  Shelf& shelf = ShelfFor(glyph.width, (glyph.height + kShelfStep - 1) / kShelfStep * kShelfStep);
  shelf.page->Write(shelf.used, shelf.y, InWhite(glyph));
  const Vec2 corner{shelf.used, shelf.y};
  const Vec2 size{glyph.width, glyph.height};
  const Vec2 bottomLeft{glyph.left, glyph.top - glyph.height};
  shelf.used += glyph.width;
  return {.page = shelf.page,
          .uv = {corner / Vec2{kPageSize}, (corner + size) / Vec2{kPageSize}},
          .pixels = {bottomLeft, bottomLeft + size}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
  }
  if (pages.empty() || usedHeight + height > kPageSize) AddPage();
  shelves.push_back({.page = pages.back().get(), .y = usedHeight, .height = height});
  usedHeight += height;
  return shelves.back();
}

void GlyphAtlas::AddPage() {
  if (pages.size() == kMostPages) {
    // Pages retired the time before are freed here.
    retiredPages = std::exchange(pages, {});
    entries.clear();
    shelves.clear();
    ++generation;
  }
  pages.push_back(std::make_unique<Texture>(Bitmap{kPageSize, kPageSize}));
  usedHeight = 0;
}

}  // namespace engine
