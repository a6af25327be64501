#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One shape of one loaded font.
struct GlyphId {
  uint32_t font = 0;
  uint32_t index = 0;
  auto operator<=>(const GlyphId&) const = default;
};

/// A text broken into lines and glyphs. Lengths are in ems, so one shaping serves every font size.
struct ShapedText {
  struct Glyph {
    GlyphId id;
    Vec2 at;  ///< From the start of its line's baseline, y up.
    float advance = 0;
    int line = 0;
    int character = 0;
    std::optional<Color> color;
  };

  float Width() const;

  std::vector<Glyph> glyphs;  ///< Without the blanks.
  std::vector<float> lineWidths;
  /// For each character, and for the end: how far along its line it starts.
  std::vector<float> characterStarts;
  bool lacksGlyphs = false;
};

struct ShapeRequest {
  std::string text;
  std::string family;
  int weight = 400;
  std::string locale;
  std::string scriptFamily;  ///< If set, draws whatever is not Latin.
  bool literal = false;
  float wrapWidth = 0;  ///< Lines break between words to stay within this; 0 never breaks.
  bool breakWords = false;
  int mostLines = 0;  ///< If set, what needs more ends in an ellipsis.

  auto operator<=>(const ShapeRequest&) const = default;
};

/// How much of each pixel a glyph covers.
struct GlyphBitmap {
  int left = 0;  ///< Of the top left pixel, from the glyph's origin, y up.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

/// The only code that talks to Pango and Cairo. Its fonts and results depend on no game state, so
/// they are kept for the whole process. Main thread only.
namespace Shaper {

std::shared_ptr<const ShapedText> Shape(const ShapeRequest& request);
/// Whether the family alone has every character of the text.
bool Covers(const std::string& family, std::string_view text);
/// `swell` grows the shape all round, with round corners, and `shift` moves it right; in pixels.
GlyphBitmap Rasterise(GlyphId glyph, float pixelsPerEm, float swell, float shift);

}  // namespace Shaper
}  // namespace engine
