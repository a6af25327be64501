#include <chrono>
#include <thread>

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "server/HttpServer.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StageSetup.h"

namespace tools {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Within what the client takes in, but far beyond any answer of the game's own server.
std::string HugeBody() {
  return R"({"status":"0","data":{"user_id":5,"all_data":")" + std::string(64 << 20, 'x') +
         R"("}})";
}

/// The longest frame's own work of the game started against a server that gives every call
/// `body`, and how many frames it made in that time.
std::pair<double, int> LongestFrameAgainst(const std::string& body) {
  constexpr float kPlaySeconds = 20;
  server::HttpServer answering{{}, [&body](const server::Request&) {
                                 return server::Reply{.contentType = "application/json",
                                                      .body = body};
                               }};
  Settings::Override("ApiUrl", answering.Url());
  const Files::TemporaryFolder data;
  Driver driver{{.launch = {.dataFolder = data.Path()}, .repeatable = false}};
  PrepareSaveFor({1, 11, 1});
  double longest = 0;
  int frames = 0;
  driver.aroundFrame = [&](const Action& frame) {
    longest = std::max(longest, Milliseconds(frame) - driver.app.SecondsWaited() * 1000);
    ++frames;
  };
  // In real time, frames a few milliseconds apart, so that the answers come while it plays.
  const auto end = Clock::now() + std::chrono::duration<float>{kPlaySeconds};
  bool onTheMap = false;
  while (Clock::now() < end) {
    onTheMap = onTheMap || Scenes::ActiveIndex() == 1;
    driver.Frame();
    std::this_thread::sleep_for(5ms);
  }
  Settings::Override("ApiUrl", "");
  if (!onTheMap) throw std::runtime_error{"The start never got on"};
  return {longest, frames};
}

/// The game's first start against a server that answers every call with 64 MB, beside one that
/// answers each with an empty success: whether a frame waited on the network or read what it
/// should not shows as the difference. Its test checks only that the game stays playable and
/// keeps what was won, which no load can break.
void MeasureFramesBesideAHugeAnswer(Json& figures) {
  const auto [huge, hugeFrames] = LongestFrameAgainst(HugeBody());
  const auto [plain, plainFrames] = LongestFrameAgainst(R"({"status":"0","data":{}})");
  figures.Set("huge_answer_longest_frame_ms", Rounded(huge));
  figures.Set("huge_answer_frames_in_20_s", hugeFrames);
  figures.Set("plain_answer_longest_frame_ms", Rounded(plain));
  figures.Set("plain_answer_frames_in_20_s", plainFrames);
}

const Benchmark kHugeAnswer{"huge_answer", MeasureFramesBesideAHugeAnswer};

}  // namespace
}  // namespace tools
