#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "engine/base/ChildProcess.h"
#include "engine/storage/Files.h"
#include "tools/bench/Bench.h"

namespace tools {
namespace {

using namespace engine;

constexpr int kStarts = 9;
constexpr std::string_view kTold = "First picture at ";
using Clock = std::chrono::steady_clock;

struct Start {
  std::string program;  ///< A path, or a name looked up on the PATH.
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
};

/// Another engine's bare demo, when it is installed: its first picture is told by a library that
/// watches for the first picture that it hands to the display, as the game tells its own.
std::optional<Start> Love() {
  std::stringstream path{std::getenv("PATH") ? std::getenv("PATH") : ""};
  for (std::string folder; std::getline(path, folder, ':');) {
    const std::filesystem::path love = std::filesystem::path{folder} / "love";
    if (folder.empty() || access(love.c_str(), X_OK) != 0) continue;
    return Start{love, {}, {"LD_PRELOAD=" + ChildProcess::Built("mellowbrook-tell-first-swap.so")}};
  }
  return std::nullopt;
}

/// From starting the program, so that loading its libraries and its static set-up count too, to
/// the moment that it has handed its first picture to the display. Ending it is no part of it.
double TimeTheStart(const Start& program, const std::filesystem::path& errors) {
  std::vector<std::string> environment{"MELLOWBROOK_TELL_FIRST_PICTURE=1"};
  environment.insert(environment.end(), program.environment.begin(), program.environment.end());
  const Clock::time_point start = Clock::now();
  ChildProcess child{program.program, program.arguments, environment, {.errors = errors}};
  std::optional<std::string> line;
  while ((line = child.Line(std::chrono::seconds{60})) && !line->starts_with(kTold)) {
  }
  if (!line) throw std::runtime_error{program.program + " showed no picture"};
  const Clock::duration shown{std::stoll(line->substr(kTold.size()))};
  child.Kill();
  return std::chrono::duration<double, std::milli>{shown - start.time_since_epoch()}.count();
}

/// The game on a save of its own, against a bare SDL window and, where it is installed, another
/// engine's bare demo, turn about.
void MeasureFirstFrame(Json& figures) {
  const Files::TemporaryFolder data;
  const auto errors = data.Path() / "errors.txt";
  const Start game{ChildProcess::Built("mellowbrook"), {"--data", (data.Path() / "save").string()}};
  const Start bare{ChildProcess::Built("mellowbrook-bare-window")};
  const std::optional<Start> love = Love();
  std::vector<double> gameTimes, bareTimes, loveTimes;
  for (int start = 0; start < kStarts; ++start) {
    gameTimes.push_back(TimeTheStart(game, errors));
    bareTimes.push_back(TimeTheStart(bare, errors));
    if (love) loveTimes.push_back(TimeTheStart(*love, errors));
  }
  const double median = Percentile(gameTimes, 0.5);
  figures.Set("first_frame_ms", Rounded(median));
  figures.Set("first_frame_raw_ms", Rounded(Percentile(bareTimes, 0.5)));
  figures.Set("first_frame_vs_raw", Rounded(median / Percentile(bareTimes, 0.5)));
  if (!love) return;
  figures.Set("first_frame_love_ms", Rounded(Percentile(loveTimes, 0.5)));
  figures.Set("first_frame_vs_love", Rounded(median / Percentile(loveTimes, 0.5)));
}

const Benchmark kBenchmark{"first_frame", MeasureFirstFrame};

}  // namespace
}  // namespace tools
