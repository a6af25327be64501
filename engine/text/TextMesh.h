#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace engine {

class Painter;
struct TextBlock;

/// The quads that draw a text. They are kept while only its colours or its node's place change.
class TextMesh {
 public:
  struct Form {
    Rect area;
    float lineAlign = 0;  ///< 0 puts each line at the left of the area, 1 at the right.
    float curve = 0;
    float outline = 0;
    Vec2 shadow{0};
    bool operator==(const Form&) const = default;
  };

  struct Ink {
    Color letters;
    Color outline;
    Color shadow;
    int visibleCharacters = 0;
    std::span<const float> characterOpacity;
  };

  /// After the block has changed.
  void Invalidate() { density = 0; }
  void Draw(Painter& painter, const TextBlock& block, const Form& form, const Ink& ink);

 private:
  struct Glyph {
    Affine placement;  ///< In pixels of the atlas.
    GlyphAtlas::Entry letter;
    GlyphAtlas::Entry outlined;
    int character = 0;
    std::optional<Color> color;
  };

  void Build(const TextBlock& block);

  std::vector<Glyph> glyphs;
  Form form;
  float density = 0;  ///< Atlas pixels to a unit of the node.
  int atlasGeneration = 0;
};

}  // namespace engine
