// The least that a program can do to put a picture in a window with SDL: what the game's first
// picture is measured against. It links SDL alone.

#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("First picture at %lld\n",
              static_cast<long long>(std::chrono::nanoseconds{now}.count()));
  std::fflush(stdout);
  SDL_Delay(60'000);  // Until it is stopped, as the game would be.
  return 0;
}
