/*
 * Draws text line by line on a Cairo PDF surface, which passes its output in pieces to `Append`,
 * where they gather in one string. Lines are neither wrapped nor carried to a second page.
 */
#include "tools/bake/Pdf.h"

#include <cairo-pdf.h>

#include "engine/base/Parse.h"

namespace tools {
namespace {

// In points: A4.
constexpr double kWidth = 595, kHeight = 842, kMargin = 64;
constexpr double kBodySize = 10.5, kHeadingSize = 14, kLeading = 16;

cairo_status_t Append(void* pdf, const unsigned char* bytes, unsigned length) {
  static_cast<std::string*>(pdf)->append(bytes, bytes + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string OnePagePdf(std::string_view text) {
  std::string pdf;
  cairo_surface_t* page = cairo_pdf_surface_create_for_stream(Append, &pdf, kWidth, kHeight);
  cairo_t* pen = cairo_create(page);
  double y = kMargin;
  for (std::string_view line : engine::Split(text, "\n")) {
    const bool isHeading = line.starts_with("# ");
    if (isHeading) line.remove_prefix(2);
    cairo_select_font_face(pen, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           isHeading ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, isHeading ? kHeadingSize : kBodySize);
    // `y` is the baseline: a first body line sits at 64 + 16 = 80, a first heading at 96.
    y += isHeading ? 2 * kLeading : kLeading;
    cairo_move_to(pen, kMargin, y);
    cairo_show_text(pen, std::string{line}.c_str());
  }
  cairo_destroy(pen);
  // Writes the rest of the file through `Append`, so `pdf` is complete only after this.
  cairo_surface_destroy(page);
  return pdf;
}

}  // namespace tools
