#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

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
using Clock = std::chrono::steady_clock;

void ShowBareWindow(const std::filesystem::path&) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 1280, 720, 0), -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

void ShowStartScene(const std::filesystem::path& data) {
  static App app;  // Never ended: the process only shows its picture.
  game::Launch{.dataFolder = data}.Open();
  Scenes::Load(0);
  static Window window{app, "Mellowbrook", "app/icon"};
  window.Step(0);
}

/// Each runs in a process of its own, so that nothing is warm, and tells when its picture was up.
/// Ending the process is no part of it.
double InChild(void (*show)(const std::filesystem::path&), const std::filesystem::path& data) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error{"No pipe"};
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    show(data);
    const Clock::rep shown = Clock::now().time_since_epoch().count();
    _exit(write(ends[1], &shown, sizeof shown) == sizeof shown ? 0 : 1);
  }
  close(ends[1]);
  Clock::rep shown = 0;
  const bool told = read(ends[0], &shown, sizeof shown) == sizeof shown;
  close(ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || status != 0 || !told) {
    throw std::runtime_error{"No window opened"};
  }
  return std::chrono::duration<double, std::milli>{Clock::duration{shown} -
                                                   start.time_since_epoch()}
      .count();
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
