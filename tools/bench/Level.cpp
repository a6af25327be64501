#include "engine/render/DrawList.h"
#include "game/core/setting/Stage.h"
#include "game/level/GameManage.h"
#include "tools/bench/Bench.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Bot.h"

namespace tools {
namespace {

constexpr game::StageId kBusiestStage{1, 10, 3};
constexpr int kCrowd = 3;

/// The bot plays, and every frame with a crowd at the counter is timed.
void MeasureFrames(Json& figures) {
  Driver driver{{}};
  GoToStage(driver, kBusiestStage);
  game::GameSetting::TimeCreateCustomer = 1;  // Or the bot would never let a crowd gather.
  std::vector<double> frames;
  size_t drawCalls = 0;
  driver.aroundFrame = [&](const Action& frame) {
    size_t batches = 0;
    const double milliseconds = Milliseconds([&] {
      frame();
      batches = driver.app.Draw().Batches().size();
    });
    if (game::GameManage::Instance->CountCusInit < kCrowd) return;
    frames.push_back(milliseconds);
    drawCalls = std::max(drawCalls, batches);
  };
  Cook(driver);
  figures.Set("level_frame_ms", Rounded(Percentile(frames, 0.5)));
  figures.Set("level_frame_p99_ms", Rounded(Percentile(frames, 0.99)));
  figures.Set("level_draw_calls", static_cast<int>(drawCalls));
}

/// A whole stage as the drive plays it, from a new game to the result.
void MeasureSimulation(Json& figures) {
  double simulatedSeconds = 0;
  const double milliseconds = Milliseconds([&] {
    Driver driver{{}};
    GoToStage(driver, kBusiestStage);
    Cook(driver);
    simulatedSeconds = Time::RealNow();
  });
  figures.Set("simulation_speed", static_cast<int>(simulatedSeconds * 1000 / milliseconds));
}

const Benchmark kFrames{"level", MeasureFrames};
const Benchmark kSimulation{"simulation", MeasureSimulation};

}  // namespace
}  // namespace tools
