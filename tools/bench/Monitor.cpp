/*
 * Opens a bare 1280 by 720 window and puts a renderer on it.
 */
#include "tools/bench/Monitor.h"

#include <SDL.h>

#include "engine/render/TextureMemory.h"

namespace tools {
namespace {

SDL_Window* OpenWindow() {
  engine::Renderer::SetUp();
  // As the game's window does.
  engine::TextureMemory::Reserve(engine::Renderer::kTextureBudget);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  return SDL_CreateWindow("Benchmark", 0, 0, 1280, 720, 0);
}

}  // namespace

// The window is declared before the renderer, so it is made first and destroyed last.
Monitor::Monitor() : window{OpenWindow(), SDL_DestroyWindow}, renderer{window.get(), false} {
  if (!renderer.DrawsInSoftware()) engine::TextureMemory::Release();
}

}  // namespace tools
