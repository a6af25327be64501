#include "engine/text/TextBlock.h"

namespace engine {
namespace {

// In ems. Every font gets the same line, so that a fallback glyph moves nothing; the baseline puts
// capitals and digits in the middle of it.
constexpr float kLineHeight = 1.1f;
constexpr float kBaseline = 0.915f;
constexpr float kLinePitch = 1.24f;

constexpr float kShrinkStep = 0.95f;
constexpr float kTolerance = 0.5f;

TextBlock SetAt(const TextBlock::Request& request, float fontSize, ShapeRequest shape) {
  TextBlock block{Shaper::Shape(shape), fontSize, kLinePitch * request.lineSpacing};
  // Most texts fit unbroken, and that shaping is shared by every size and box.
  const bool tooWide = request.box.x > 0 && block.Size().x > request.box.x + kTolerance;
  if (tooWide && (request.wrap || shape.mostLines > 0)) {
    shape.wrapWidth = request.box.x / fontSize;
    block.shaped = Shaper::Shape(shape);
  }
  return block;
}

/// By how much the block must be scaled to fit; 1 if it does.
float ScaleToFit(const TextBlock& block, Vec2 box) {
  const Vec2 size = block.Size();
  const auto along = [](float room, float need) {
    return room > 0 && need > room + kTolerance ? room / need : 1.0f;
  };
  return std::min(along(box.x, size.x), along(box.y, size.y));
}

/// What players write can be of any length, so it is broken anywhere and ends in an ellipsis.
TextBlock CutShort(const TextBlock::Request& request, float fontSize) {
  ShapeRequest shape = request.shape;
  shape.breakWords = true;
  if (!request.wrap) {
    shape.mostLines = 1;
  } else if (request.box.y > 0) {
    const float spare = std::max(0.0f, request.box.y / fontSize - kLineHeight);
    shape.mostLines = 1 + static_cast<int>(spare / (kLinePitch * request.lineSpacing));
  }
  return SetAt(request, fontSize, shape);
}

}  // namespace

TextBlock TextBlock::Fit(const Request& request) {
  const float smallest = std::clamp(request.minFontSize, 1.0f, std::max(request.fontSize, 1.0f));
  TextBlock block = SetAt(request, std::max(request.fontSize, smallest), request.shape);
  while (ScaleToFit(block, request.box) < 1 && block.fontSize > smallest) {
    block = SetAt(request, std::max(smallest, block.fontSize * kShrinkStep), request.shape);
  }
  if (ScaleToFit(block, request.box) == 1) return block;

  if (request.shape.literal) {
    block = CutShort(request, smallest);
  } else {
    block.clipped = true;
  }
  block.fontSize *= ScaleToFit(block, request.box);
  return block;
}

Vec2 TextBlock::Size() const {
  const float height = kLineHeight + (shaped->lineWidths.size() - 1) * linePitch;
  return Vec2{shaped->Width(), height} * fontSize;
}

float TextBlock::Baseline(int line) const { return (kBaseline + line * linePitch) * fontSize; }

}  // namespace engine
