#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace tools {

/// A window and its renderer, without the game's loop around them.
struct Monitor {
  Monitor();

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  engine::Renderer renderer;
};

}  // namespace tools
