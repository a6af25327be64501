#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/text/Shaper.h"

namespace engine {

/// A text set into a box: the lines it breaks into and the font size at which they fit.
struct TextBlock {
  struct Request {
    ShapeRequest shape;
    Vec2 box{0};  ///< A side of zero is unbounded.
    float fontSize = 0;
    float minFontSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
  };

  static TextBlock Fit(const Request& request);

  Vec2 Size() const;
  /// How far below the top of the block a line's letters stand.
  float Baseline(int line) const;

  std::shared_ptr<const ShapedText> shaped;
  float fontSize = 0;
  float linePitch = 0;  ///< In ems.
  /// It did not fit at the smallest size allowed, and was squeezed further.
  bool clipped = false;
};

}  // namespace engine
