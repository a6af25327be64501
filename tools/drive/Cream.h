#pragma once

#include <string>
#include <vector>

namespace tools {

/// A control that reaches onto the frame of the panel, or of the sunken field, that holds it, or
/// past it.
struct OffTheCream {
  std::string control;  ///< Its path.
  std::string frame;    ///< The framed picture's path.
  float reach = 0;      ///< How far past the cream, in canvas units, on its worst side.
};

/// Of the controls shown now, those that do not stand on the cream inside their frames. A panel's
/// red close button sits on its corner on purpose, and is left out, as is a control that hangs
/// wholly beside its panel.
std::vector<OffTheCream> ControlsOffTheCream();

}  // namespace tools
