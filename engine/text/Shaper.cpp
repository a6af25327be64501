/*
 * Turns text into glyphs placed in ems with Pango, and single glyphs into coverage bitmaps with
 * Cairo. Shape answers from a cache or lays the text out afresh, then walks the lines and runs to
 * collect glyphs and widths. Each font met on the way gets an index in the one Typesetter, and a
 * GlyphId carries that index. Rasterise finds the font by it, so a glyph must have been shaped
 * before it can be drawn. The font list only grows, which keeps old ids valid after the cache is
 * emptied.
 */
#include "engine/text/Shaper.h"

#include <pango/pangocairo.h>

#include <map>

#include "engine/base/Unicode.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

/// Everything is shaped unhinted at this one size, and scaled.
constexpr float kShapingSize = 64;
// Pango counts in 1/1024 of a unit, so an em is 64 * 1024 = 65536 of its units; dividing by this
// gives ems.
constexpr float kUnitsPerEm = kShapingSize * PANGO_SCALE;
// The leading comma lets this be appended straight to a family name to form Pango's list, tried in
// order.
constexpr const char* kFallbackFamilies = ",Noto Sans,Noto Sans Thai,Noto Sans CJK JP";
/// Counters and clocks make new texts without end.
constexpr size_t kMostCachedTexts = 4096;

template <auto kFree>
struct FreeWith {
  void operator()(auto* object) const { kFree(object); }
};
template <class T, auto kFree = g_object_unref>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Painter = Owned<cairo_t, cairo_destroy>;

struct Typesetter {
  // Hinting and rounding would fit advances to whole pixels at size 64, and scaling to another
  // size would then magnify the error.
  Typesetter() {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options{
        cairo_font_options_create()};
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
  }

  // The index is the id, so entries must never be removed or reordered. The reference taken here
  // keeps the font alive; otherwise a new font could get a freed one's address and be mistaken for
  // it.
  uint32_t IdOf(PangoFont* font) {
    const auto known = std::ranges::find(fonts, font);
    if (known != fonts.end()) return known - fonts.begin();
    fonts.push_back(PANGO_FONT(g_object_ref(font)));
    return fonts.size() - 1;
  }

  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  std::vector<PangoFont*> fonts;
  std::map<ShapeRequest, std::shared_ptr<const ShapedText>> cache;
};

/// Never destroyed: Pango's own threads may still be sorting fonts when the process ends.
Typesetter& TheTypesetter() {
  static Typesetter& typesetter = *new Typesetter;
  return typesetter;
}

FontDescription Describe(const std::string& families, int weight) {
  FontDescription description{pango_font_description_new()};
  pango_font_description_set_family(description.get(), families.c_str());
  pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
  // An absolute size is in device units, so the resolution of the font map has no effect on it.
  pango_font_description_set_absolute_size(description.get(), kUnitsPerEm);
  return description;
}

// Digits, common punctuation and combining marks belong to no single script and stay with the
// Latin face. Wide shared characters, such as the ideographic comma, count as non-Latin and go to
// the script family.
bool IsLatinOrShared(gunichar character) {
  const GUnicodeScript script = g_unichar_get_script(character);
  return script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_INHERITED ||
         (script == G_UNICODE_SCRIPT_COMMON && !g_unichar_iswide(character));
}

/// Korean is written with spaces between words and breaks only there; left to itself Pango would
/// break between any two syllables, as it does for Chinese and Japanese, or before a full stop.
template <typename Add>
void BreakOnlyAtSpaces(const char* text, Add add) {
  const char* word = nullptr;
  // The loop also visits the terminating zero, which closes a last word that no space follows.
  // With three bytes to a syllable, "가 나." gives the byte ranges 0 to 3 and 4 to 8.
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const bool inWord = *at && !g_unichar_isspace(g_utf8_get_char(at));
    if (inWord && !word) word = at;
    if (!inWord && word) {
      add(pango_attr_allow_breaks_new(false), word - text, at - text);
      word = nullptr;
    }
    if (!*at) return;
  }
}

void SetAttributes(PangoLayout* layout, const Markup& markup, const ShapeRequest& request) {
  const Owned<PangoAttrList, pango_attr_list_unref> list{pango_attr_list_new()};
  // Indices are bytes of the plain text, and G_MAXUINT reaches to its end. The list takes
  // ownership of the attribute. Changing rather than inserting merges equal neighbours, so the
  // ranges of one character each below become one per stretch.
  const auto add = [&](PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_change(list.get(), attribute);
  };
  const char* text = markup.plain.c_str();
  // The language lets a font pick the regional forms of Han characters, which share code points
  // between Chinese and Japanese.
  add(pango_attr_language_new(pango_language_from_string(request.locale.c_str())), 0, G_MAXUINT);
  add(pango_attr_insert_hyphens_new(false), 0, G_MAXUINT);
  if (request.locale.starts_with("ko")) BreakOnlyAtSpaces(text, add);
  for (const Markup::Span& span : markup.spans) {
    if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY), span.begin, span.end);
    if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC), span.begin, span.end);
  }
  for (const char* at = text; *at && !request.scriptFamily.empty(); at = g_utf8_next_char(at)) {
    if (IsLatinOrShared(g_utf8_get_char(at))) continue;
    add(pango_attr_family_new(request.scriptFamily.c_str()), at - text,
        g_utf8_next_char(at) - text);
  }
  pango_layout_set_attributes(layout, list.get());
}

Owned<PangoLayout> LayOut(const Markup& markup, const ShapeRequest& request) {
  Owned<PangoLayout> layout{pango_layout_new(TheTypesetter().context)};
  pango_layout_set_font_description(
      layout.get(), Describe(request.family + kFallbackFamilies, request.weight).get());
  pango_layout_set_text(layout.get(), markup.plain.data(), markup.plain.size());
  SetAttributes(layout.get(), markup, request);
  // Pango's default width is unlimited, so without a wrap width only line breaks in the text
  // itself start new lines.
  if (request.wrapWidth > 0) pango_layout_set_width(layout.get(), request.wrapWidth * kUnitsPerEm);
  pango_layout_set_wrap(layout.get(), request.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  if (request.mostLines > 0) {
    // A negative height is a number of lines, and Pango counts it for each paragraph. It has an
    // effect only when a width is set as well.
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout.get(), -request.mostLines);
  }
  return layout;
}

/// Adds the run's glyphs to the last line.
void AppendRun(const PangoGlyphItem& run, const Markup& markup, ShapedText& shaped) {
  const char* text = markup.plain.c_str();
  const int line = shaped.lineWidths.size() - 1;
  // A reference into the vector, so advancing the pen also grows the line's width; nothing may be
  // added to lineWidths while it is in use.
  float& pen = shaped.lineWidths.back();
  for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
    const auto& [glyph, geometry, attributes] = run.glyphs->glyphs[i];
    // The cluster offset counts from the start of the item, and the item's offset from the start
    // of the text. The sum is in bytes, and counting the characters before it gives the index: in
    // "né!" the mark is at byte 3 but is character 2.
    const size_t byte = run.item->offset + run.glyphs->log_clusters[i];
    const int character = Unicode::Length({text, byte});
    const float advance = geometry.width / kUnitsPerEm;
    const bool blank =
        glyph == PANGO_GLYPH_EMPTY || g_unichar_isspace(g_utf8_get_char(text + byte));
    if (attributes.is_cluster_start) shaped.characterStarts[character] = pen;
    // Blanks are tested first, so a space the font lacks is not reported. Blank and missing glyphs
    // are not stored, yet both still move the pen.
    if (!blank && (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
      shaped.lacksGlyphs = true;
    } else if (!blank) {
      // Pango's y offset points down, hence the minus sign.
      shaped.glyphs.push_back(
          {.id = {TheTypesetter().IdOf(run.item->analysis.font), glyph},
           .at = {pen + geometry.x_offset / kUnitsPerEm, -geometry.y_offset / kUnitsPerEm},
           .advance = advance,
           .line = line,
           .character = character,
           .color = markup.SpanAt(byte).color});
    }
    pen += advance;
  }
}

ShapedText ShapeAfresh(const ShapeRequest& request) {
  constexpr float kInsideCluster = -1;
  const Markup markup =
      request.literal ? Markup::Literal(request.text) : Markup::Read(request.text);
  const Owned<PangoLayout> layout = LayOut(markup, request);
  ShapedText shaped;
  std::vector<float>& starts = shaped.characterStarts;
  starts.assign(Unicode::Length(markup.plain) + 1, kInsideCluster);
  for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
    // AppendRun writes to the last line, so the line must exist before its runs are read.
    shaped.lineWidths.push_back(0);
    for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
      AppendRun(*static_cast<PangoGlyphItem*>(run->data), markup, shaped);
    }
  }
  starts.back() = shaped.lineWidths.back();
  // Characters that begin no cluster take the start of the next one. If "fi" is a single glyph,
  // {0, -1, 0.6, 1.1} becomes {0, 0.6, 0.6, 1.1}. Going backwards fills several in a row, and the
  // end, set just above, is there for the last.
  for (size_t i = starts.size() - 1; i-- > 0;) {
    if (starts[i] == kInsideCluster) starts[i] = starts[i + 1];
  }
  return shaped;
}

/// Makes the glyph the painter's path, with its origin at the given pixel.
void Trace(cairo_t* painter, GlyphId id, float pixelsPerEm, Vec2 origin) {
  const cairo_glyph_t glyph{id.index, 0, 0};
  PangoFont* font = TheTypesetter().fonts.at(id.font);
  // The font is loaded at size 64, so 32 pixels to the em scales by 0.5. The path outlives the
  // restore, which brings back only the transform and font, so a later stroke width is in unscaled
  // pixels.
  cairo_save(painter);
  cairo_translate(painter, origin.x, origin.y);
  cairo_scale(painter, pixelsPerEm / kShapingSize, pixelsPerEm / kShapingSize);
  cairo_set_scaled_font(painter, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
  cairo_glyph_path(painter, &glyph, 1);
  cairo_restore(painter);
}

GlyphBitmap BlankBitmapFor(GlyphId glyph, float pixelsPerEm, float swell, float shift) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(TheTypesetter().fonts.at(glyph.font), glyph.index, &ink, nullptr);
  const float scale = pixelsPerEm / kUnitsPerEm;
  // A clear border lets a scaled or turned glyph fade out at its edge.
  const float margin = swell + 1;
  GlyphBitmap bitmap;
  // Pango's ink box has y down from the baseline, while `top` has y up. Take an ink box from 1 to
  // 16 pixels across and 20 high on the baseline, with no swell or shift: left is 0, top 21,
  // height 1 + 21 = 22 and width 17, which the stride rounds up to 20.
  bitmap.left = std::floor(ink.x * scale + shift - margin);
  bitmap.top = std::ceil(-ink.y * scale + margin);
  bitmap.width = std::ceil((ink.x + ink.width) * scale + shift + margin) - bitmap.left;
  bitmap.height = std::ceil((ink.y + ink.height) * scale + margin) + bitmap.top;
  // With this width Cairo's rows have no padding between them.
  bitmap.width = cairo_format_stride_for_width(CAIRO_FORMAT_A8, bitmap.width);
  bitmap.coverage.resize(bitmap.width * bitmap.height);
  return bitmap;
}

}  // namespace

// A layout has at least one line, even for empty text, so there is a maximum to take.
float ShapedText::Width() const { return std::ranges::max(lineWidths); }

std::shared_ptr<const ShapedText> Shaper::Shape(const ShapeRequest& request) {
  auto& cache = TheTypesetter().cache;
  if (const auto cached = cache.find(request); cached != cache.end()) return cached->second;
  // Callers share ownership of their texts, so emptying the cache takes none away from them.
  if (cache.size() >= kMostCachedTexts) cache.clear();
  // The right side is evaluated first, so a shaping that throws leaves no null entry behind.
  return cache[request] = std::make_shared<const ShapedText>(ShapeAfresh(request));
}

bool Shaper::Covers(const std::string& family, std::string_view text) {
  const Owned<PangoFont> font{pango_context_load_font(TheTypesetter().context,
                                                      Describe(family, PANGO_WEIGHT_NORMAL).get())};
  // Spaces need no glyph, so they count as covered.
  return font && std::ranges::all_of(Unicode::Decode(text), [&](char32_t character) {
           return g_unichar_isspace(character) || pango_font_has_char(font.get(), character);
         });
}

GlyphBitmap Shaper::Rasterise(GlyphId glyph, float pixelsPerEm, float swell, float shift) {
  GlyphBitmap bitmap = BlankBitmapFor(glyph, pixelsPerEm, swell, shift);
  // Cairo draws straight into `coverage`, which must not be resized while the surface exists. One
  // byte is one pixel, so the width serves as the stride too.
  const Surface surface{cairo_image_surface_create_for_data(
      bitmap.coverage.data(), CAIRO_FORMAT_A8, bitmap.width, bitmap.height, bitmap.width)};
  const Painter painter{cairo_create(surface.get())};
  Trace(painter.get(), glyph, pixelsPerEm, {shift - bitmap.left, bitmap.top});
  cairo_fill_preserve(painter.get());
  if (swell > 0) {
    // A stroke is centred on its path: a width of 6 reaches 3 pixels outwards, and the inner half
    // falls on the fill.
    cairo_set_line_width(painter.get(), 2 * swell);
    cairo_set_line_join(painter.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(painter.get());
  }
  cairo_surface_flush(surface.get());
  return bitmap;
}

}  // namespace engine
