#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Typeface {
  std::string family;
  int weight = 400;
  /// For a face with few letters: the languages it has in full, and the face for all other texts.
  std::vector<std::string> languages;
  const Typeface* otherwise = nullptr;
};

/// One entry of content/text/looks.xml.
struct TextLook {
  /// Throws `BadValue` if there is none.
  static const TextLook& Named(std::string_view name);
  /// The first of the file.
  static const TextLook& Default();

  const Typeface* typeface = nullptr;
  float fontSize = 28;
  float minFontSize = 20;
  float lineSpacing = 1;
  Color color;
  /// The outline's width and the shadow's offset are fractions of the font size, so that they keep
  /// their proportions when a label shrinks.
  float outline = 0;
  Vec2 shadow{0};
  Color outlineColor = kBlack;
  std::optional<Color> shadowColor;
};

/// For attributes.
inline void Parse(std::string_view name, const TextLook*& look) { look = &TextLook::Named(name); }

}  // namespace engine
