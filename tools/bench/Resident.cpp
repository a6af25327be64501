// Resident memory of the game in a level in a real window, in a process of its own so that
// nothing else that the benchmark did is counted.

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Window.h"
#include "engine/base/ChildProcess.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "game/Launch.h"
#include "game/core/setting/StageSelection.h"
#include "game/ui/popup/UIController.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Resident.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StageSetup.h"

namespace tools {
namespace {

using namespace engine;

constexpr game::StageId kStage{1, 6, 1};
constexpr float kSeconds = 8;
/// Long enough for the pages that only the map drew to have gone.
constexpr float kSecondsInTheLevel = 15;
constexpr int kMapScene = 1;
constexpr std::string_view kTold = "Resident ";

/// Where the shown node of that name is, in window pixels.
std::optional<Vec2> WhereIs(std::string_view name) {
  SceneWalk walk;
  std::optional<Vec2> found;
  for (const SceneWalk::Entry& entry : walk.Run(SceneWalk::Filter::All)) {
    if (entry.opacity > 0 && entry.node->name == name) {
      found = entry.toScreen.Bounds(entry.node->LocalRect()).Centre();
    }
  }
  return found;
}

/// In mebibytes: what the process holds now, and the most that it ever held.
std::pair<double, double> ResidentNow() {
  std::ifstream status{"/proc/self/status"};
  double now = 0, most = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) most = std::stod(line.substr(6)) / 1024;
  }
  return {now, most};
}

void MeasureResident(Json& figures) {
  ChildProcess child{ChildProcess::Built("mellowbrook-bench"), {"--show-level"}};
  std::optional<std::string> line;
  while ((line = child.Line(std::chrono::seconds{120})) && !line->starts_with(kTold)) {
  }
  if (!line) throw std::runtime_error{"The level never showed"};
  const Json told = Json::Parse(line->substr(kTold.size()));
  figures.Set("level_resident_mib", told["now"]);
  figures.Set("level_resident_peak_mib", told["peak"]);
  child.Stop();
}

const Benchmark kResident{"resident", MeasureResident};

}  // namespace

int ShowLevel() {
  const Files::TemporaryFolder data;
  App app;
  game::Launch{.dataFolder = data.Path()}.Open();
  PrepareSaveFor(kStage);
  Scenes::Load(kStartScene);
  Window window{app, "Mellowbrook", "app/icon"};
  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  const auto run = [&](float seconds, int scene) {
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::duration<float>{seconds} ||
           Scenes::ActiveIndex() != scene) {
      const auto now = Clock::now();
      window.Step(std::chrono::duration<float>{now - std::exchange(previous, now)}.count());
      std::this_thread::sleep_for(std::chrono::milliseconds{15});
    }
  };
  run(kSeconds, kMapScene);
  game::SelectStage(kStage);
  game::UIController::InitLevelScreen();
  run(1, kMapScene);
  const std::optional<Vec2> play = WhereIs("btnPlay");
  if (!play) throw std::runtime_error{"No level card"};
  Input::Press(Input::kMouse, *play);
  run(0.1f, kMapScene);
  Input::Release(Input::kMouse, *play);
  run(kSecondsInTheLevel, kLevelScene);
  const auto [now, most] = ResidentNow();
  Json told = Json::Object{};
  told.Set("now", Rounded(now));
  told.Set("peak", Rounded(most));
  std::printf("%s%s\n", std::string{kTold}.c_str(), told.Dump().c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace tools
