// Loaded into a program that we did not write (LD_PRELOAD), it prints the moment at which that
// program first handed a picture to the display, in the words and on the clock with which the
// game tells its own: so another engine's start is timed the same way as the game's.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <utility>

using Swap = void(void*);

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
  static Swap* const swap = reinterpret_cast<Swap*>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static bool told = false;
  if (swap) swap(window);
  if (std::exchange(told, true)) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("First picture at %lld\n",
              static_cast<long long>(std::chrono::nanoseconds{now}.count()));
  std::fflush(stdout);
}
