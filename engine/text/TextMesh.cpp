#include "engine/text/TextMesh.h"

#include "engine/base/PerRun.h"
#include "engine/render/Painter.h"
#include "engine/scene/Camera.h"
#include "engine/text/TextBlock.h"

namespace engine {
namespace {

/// Small letters are rasterised at this many offsets within a pixel, to keep their spacing even.
constexpr float kSubpixelSteps = 3;
constexpr float kLargestSmallEm = 48;
/// Beyond any overshoot of a popup, so that only what stays enlarged gets finer glyphs.
constexpr float kEnlarged = 1.4f;

/// Turned letters never meet the window's pixels squarely, and would blur without finer ones.
float DensityFor(const Affine& toPixels, bool curved) {
  const float canvas = Screen::PixelsPerCanvasUnit();
  return curved || glm::length(toPixels.y) > canvas * kEnlarged ? 2 * canvas : canvas;
}

/// Wraps a glyph that stands at `pen` round a circle whose top touches `apex`.
Affine OnArc(Vec2 pen, float advance, Vec2 apex, float radius) {
  const Vec2 middle = pen + Vec2{advance / 2, 0} - apex;
  Affine placement = Affine::Of(apex - Vec2{0, radius}, Degrees(-middle.x / radius), Vec2{1});
  placement.origin = placement * Vec2{-advance / 2, radius + middle.y};
  return placement;
}

float OpacityOf(int character, const TextMesh::Ink& ink) {
  if (character >= ink.visibleCharacters) return 0;
  return character < std::ssize(ink.characterOpacity) ? ink.characterOpacity[character] : 1;
}

}  // namespace

void TextMesh::Build(const TextBlock& block) {
  GlyphAtlas& atlas = PerRun<GlyphAtlas>();
  atlasGeneration = atlas.Generation();
  const float em = block.fontSize * density;
  const float steps = em > kLargestSmallEm ? 1 : kSubpixelSteps;
  glyphs.clear();
  for (const ShapedText::Glyph& shaped : block.shaped->glyphs) {
    const float spare = form.area.Size().x - block.shaped->lineWidths[shaped.line] * block.fontSize;
    const Vec2 lineStart{form.area.min.x + spare * form.lineAlign,
                         form.area.max.y - block.Baseline(shaped.line)};
    const Vec2 pen = lineStart * density + shaped.at * em;
    Glyph glyph{.character = shaped.character, .color = shaped.color};
    float shift = 0;
    if (form.curve == 0) {
      const float step = std::round(pen.x * steps);
      glyph.placement.origin = {std::floor(step / steps), std::round(pen.y)};
      shift = (step - glyph.placement.origin.x * steps) / steps;
    } else {
      glyph.placement =
          OnArc(pen, shaped.advance * em, form.area.Centre() * density, form.curve * density);
    }
    glyph.letter = atlas.Get({shaped.id, em, 0, shift});
    glyph.outlined = atlas.Get({shaped.id, em, form.outline * em, shift});
    if (glyph.outlined.page) glyphs.push_back(glyph);
  }
}

void TextMesh::Draw(Painter& painter, const TextBlock& block, const Form& newForm, const Ink& ink) {
  const Affine toPixels = painter.transform;
  const float newDensity = DensityFor(toPixels, newForm.curve != 0);
  if (density != newDensity || form != newForm ||
      atlasGeneration != PerRun<GlyphAtlas>().Generation()) {
    density = newDensity;
    form = newForm;
    Build(block);
  }

  Affine space = toPixels * Affine::Of(Vec2{0}, 0, Vec2{1 / density});
  // At rest a pixel of the atlas then covers exactly one of the window.
  if (std::abs(space.x.x - 1) < 0.001f) space.origin = glm::round(space.origin);

  // Whole layers in turn, or a letter's outline would bite into its neighbour.
  const auto drawLayer = [&](GlyphAtlas::Entry Glyph::*shape, Vec2 offset, Color color) {
    const bool isLetter = shape == &Glyph::letter;
    for (const Glyph& glyph : glyphs) {
      const float alpha = ink.letters.a * OpacityOf(glyph.character, ink);
      if (alpha <= 0) continue;
      // What lies behind a fading letter goes faster, as it would show through and muddy it.
      const Color own = isLetter ? glyph.color.value_or(color) : color;
      const auto& [page, uv, pixels] = glyph.*shape;
      painter.transform = space * glyph.placement;
      painter.Draw(*page, {pixels.min + offset, pixels.max + offset}, uv,
                   own.WithAlpha(own.a * (isLetter ? alpha : alpha * alpha)));
    }
  };
  if (form.shadow != Vec2{0}) {
    drawLayer(&Glyph::outlined, glm::round(form.shadow * block.fontSize * density), ink.shadow);
  }
  if (form.outline > 0) drawLayer(&Glyph::outlined, Vec2{0}, ink.outline);
  drawLayer(&Glyph::letter, Vec2{0}, ink.letters.WithAlpha(1));
  painter.transform = toPixels;
}

}  // namespace engine
