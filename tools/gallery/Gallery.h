#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace tools {

/// Pictures of the content, to be looked through without playing.
struct Gallery {
  /// Writes them, and gives the problems met on the way. No `App` may exist.
  std::vector<std::string> Write() const;

  std::filesystem::path folder;
  std::string filter;  ///< Part of a name such as "sprites/ui" or "templates/kit/Popup".
  std::string language = "English";
  std::optional<engine::Vec2> size;
  /// Opens the templates without drawing them, which is enough to lay out every label.
  bool textOnly = false;
  /// Opens the templates without drawing them, and reports every control that is not on the
  /// cream of the panel that holds it.
  bool framesOnly = false;
};

}  // namespace tools
