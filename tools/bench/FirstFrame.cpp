#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/App.h"
#include "engine/app/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "game/Launch.h"
#include "tools/bench/Bench.h"

namespace tools {
namespace {

using namespace engine;

constexpr int kStarts = 9;

/// Each of these runs in a process of its own, so that nothing is warm, and never returns.
[[noreturn]] void ShowBareWindow(const std::filesystem::path&) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 1280, 720, 0), -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  _exit(0);
}

[[noreturn]] void ShowStartScene(const std::filesystem::path& data) {
  App app;
  game::Launch{.dataFolder = data}.Open();
  Scenes::Load(0);
  Window window{app, "Mellowbrook", "app/icon"};
  window.Step(0);
  _exit(0);
}

double InChild(void (*show)(const std::filesystem::path&), const std::filesystem::path& data) {
  return Milliseconds([&] {
    const pid_t child = fork();
    if (child == 0) show(data);
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error{"No window opened"};
  });
}

/// Loading the program's libraries comes before this, and is in neither figure.
void MeasureFirstFrame(Json& figures) {
  const Files::TemporaryFolder data;
  std::vector<double> game, bare;
  for (int start = 0; start < kStarts; ++start) {
    game.push_back(InChild(ShowStartScene, data.Path()));
    bare.push_back(InChild(ShowBareWindow, data.Path()));
  }
  figures.Set("first_frame_ms", Rounded(Percentile(game, 0.5)));
  figures.Set("first_frame_raw_ms", Rounded(Percentile(bare, 0.5)));
  figures.Set("first_frame_vs_raw", Rounded(Percentile(game, 0.5) / Percentile(bare, 0.5)));
}

// Measurements run in the order of their names, and this one must fork before any thread exists.
const Benchmark kBenchmark{"first_frame", MeasureFirstFrame};

}  // namespace
}  // namespace tools
