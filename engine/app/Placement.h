#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace engine {

/// A window's place on the desktop, in the desktop's points.
struct Placement {
  glm::ivec2 corner{0};  ///< Of the drawing area, inside the frame.
  glm::ivec2 size{0};

  bool operator==(const Placement&) const = default;
};

/// The frame that the window manager draws around a window.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;

  bool operator==(const WindowFrame&) const = default;
};

/// Where a window must go so that its frame, title bar and all, lies within `desktop`, the part of
/// the screen that panels leave free; nothing when it already does. It shrinks no more than it
/// must, and is centred.
std::optional<Placement> FitOnDesktop(const Placement& window, const WindowFrame& frame,
                                      const Placement& desktop);

}  // namespace engine
