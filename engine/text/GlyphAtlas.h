#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Shaper.h"

namespace engine {

/// White pictures of the glyphs drawn so far, packed onto a few pages that all labels share.
class GlyphAtlas {
 public:
  /// The arguments of `Shaper::Rasterise`.
  struct Key {
    GlyphId glyph;
    float pixelsPerEm = 0;
    float swell = 0;
    float shift = 0;
    auto operator<=>(const Key&) const = default;
  };

  struct Entry {
    Texture* page = nullptr;  ///< Null for a glyph too large for a page.
    Rect uv;
    Rect pixels;  ///< Around the glyph's origin, y up.
  };

  Entry Get(const Key& key);
  /// Changes when the atlas was full and has started afresh. Older entries must be asked for again.
  int Generation() const { return generation; }

 private:
  struct Shelf {
    Texture* page;
    int y;
    int height;
    int used = 0;
  };

  Entry Add(const GlyphBitmap& glyph);
  Shelf& ShelfFor(int width, int height);
  void AddPage();

  std::map<Key, Entry> entries;
  std::vector<Shelf> shelves;
  std::vector<std::unique_ptr<Texture>> pages;
  /// The frame that filled the atlas still draws from these.
  std::vector<std::unique_ptr<Texture>> retiredPages;
  int usedHeight = 0;  ///< Of the last page.
  int generation = 0;
};

}  // namespace engine
