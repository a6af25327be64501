#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Xml.h"
#include "tools/bake/Files.h"

namespace tools {

/// One sprite, before it is rendered.
struct Drawing {
  std::string name;
  /// A whole document with only the definitions it uses, so that editing others leaves it cached.
  std::string svg;
  engine::Rect bounds;  ///< In canvas units around the pivot, y up.
  int width = 0;        ///< In pixels.
  int height = 0;
  std::vector<float> slice;  ///< Left, top, right and bottom borders, or none.
  /// Sprites that name the same page group share pages of their own; "" is the folder's main one.
  std::string page;
  std::string file;
  int line = 0;
};

/// The sprites in the sheets of one folder. Later `shared` files hide the definitions of earlier
/// ones, and a sheet's own hide them all. Throws `ContentError`.
std::vector<Drawing> ReadDrawings(std::span<const File* const> shared,
                                  std::span<const File* const> sheets);

}  // namespace tools
