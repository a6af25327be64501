#include <chrono>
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

/// From starting the program, so that loading its libraries and its static set-up count too, to
/// the moment that it has handed its first picture to the display. Ending it is no part of it.
double TimeTheStart(const std::string& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& errors) {
  const Clock::time_point start = Clock::now();
  ChildProcess child{ChildProcess::Built(program),
                     arguments,
                     {"MELLOWBROOK_TELL_FIRST_PICTURE=1"},
                     {.errors = errors}};
  std::optional<std::string> line;
  while ((line = child.Line(std::chrono::seconds{60})) && !line->starts_with(kTold)) {
  }
  if (!line) throw std::runtime_error{program + " showed no picture"};
  const Clock::duration shown{std::stoll(line->substr(kTold.size()))};
  child.Kill();
  return std::chrono::duration<double, std::milli>{shown - start.time_since_epoch()}.count();
}

/// The game on a save of its own, against a bare SDL window, turn about.
void MeasureFirstFrame(Json& figures) {
  const Files::TemporaryFolder data;
  const auto errors = data.Path() / "errors.txt";
  std::vector<double> game, bare;
  for (int start = 0; start < kStarts; ++start) {
    game.push_back(
        TimeTheStart("mellowbrook", {"--data", (data.Path() / "save").string()}, errors));
    bare.push_back(TimeTheStart("mellowbrook-bare-window", {}, errors));
  }
  figures.Set("first_frame_ms", Rounded(Percentile(game, 0.5)));
  figures.Set("first_frame_raw_ms", Rounded(Percentile(bare, 0.5)));
  figures.Set("first_frame_vs_raw", Rounded(Percentile(game, 0.5) / Percentile(bare, 0.5)));
}

const Benchmark kBenchmark{"first_frame", MeasureFirstFrame};

}  // namespace
}  // namespace tools
