/*
 * Tests a window together with its frame against the free part of the desktop, and works out a
 * centred place, smaller if need be, when it sticks out.
 */
#include "engine/app/Placement.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace engine {

std::optional<Placement> FitOnDesktop(const Placement& window, const WindowFrame& frame,
                                      const Placement& desktop) {
  const glm::ivec2 before{frame.left, frame.top};
  const glm::ivec2 around = before + glm::ivec2{frame.right, frame.bottom};
  const glm::ivec2 outer = window.corner - before;
  const bool inside =
      glm::all(glm::greaterThanEqual(outer, desktop.corner)) &&
      glm::all(glm::lessThanEqual(outer + window.size + around, desktop.corner + desktop.size));
  if (inside) return std::nullopt;

  // On a free area of 1920 by 1040 at 0, 0 with a title bar of 30, a window of 1280 by 1040
  // becomes 1280 by 1010 at 320, 30.
  const glm::ivec2 size = glm::max(glm::min(window.size, desktop.size - around), glm::ivec2{1});
  const glm::ivec2 margin = glm::max(desktop.size - size - around, glm::ivec2{0}) / 2;
  return Placement{.corner = desktop.corner + margin + before, .size = size};
}

}  // namespace engine
