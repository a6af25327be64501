#pragma once

#include <map>
#include <string>

#include "engine/assets/Xml.h"

namespace tools {

/// The elements that a `#reference` can name. Shapes and paints are named apart, so that a sprite
/// called "gold" can still be filled with the palette's `url(#gold)`.
struct SvgDefinitions {
  /// Adds every element with an id. The document must outlive this.
  void Add(const engine::XmlElement& document);

  std::map<std::string, const engine::XmlElement*> byKey;
};

/// The markup of a sprite, followed by every definition that it reaches. Symbols become groups, so
/// layers stack at their origins instead of being fitted to each other's boxes.
std::string WriteSvg(const engine::XmlElement& sprite, const engine::XmlElement& root,
                     const SvgDefinitions& definitions);

}  // namespace tools
