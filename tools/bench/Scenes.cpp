// Update, layout and batching, without rasterising. Each figure is the worst of the scenes
// measured.

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "game/core/setting/Stage.h"
#include "game/level/GameManage.h"
#include "tools/bench/Bench.h"
#include "tools/bench/SceneFigures.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Bot.h"

namespace tools {
namespace {

/// The last stage of each restaurant.
constexpr game::StageId kBusiestStages[] = {{1, 10, 3}, {1, 30, 3}, {1, 60, 3}, {1, 90, 3},
                                            {2, 30, 3}, {2, 60, 3}, {2, 120, 3}};
constexpr int kCrowd = 3;

/// The bot plays, and every frame with a crowd at the counter is timed.
void MeasureLevels(Json& figures) {
  for (const game::StageId stage : kBusiestStages) {
    Driver driver{{}};
    GoToStage(driver, stage);
    game::GameSetting::TimeCreateCustomer = 1;  // Or the bot would never let a crowd gather.
    SceneFigures scene{driver};
    driver.aroundFrame = [&](const Action& frame) {
      game::GameManage::Instance->CountCusInit < kCrowd ? frame() : scene.Time(frame);
    };
    Cook(driver);
    scene.AddTo(figures, "level");
  }
}

/// Nearly finished maps, scrolled from end to end.
void MeasureMaps(Json& figures) {
  constexpr int kFrames = 900;
  for (const game::StageId stage : {game::StageId{1, 85}, {2, 115}}) {
    Driver driver{{}};
    PrepareSaveFor(stage);
    driver.Until("MapScroll").Wait(3);
    ScrollView& scroll = driver.Get("MapScroll").node->Require<ScrollView>();
    SceneFigures scene{driver};
    for (int frame = 0; frame < kFrames; ++frame) {
      scroll.ScrollTo(scroll.Range() * (static_cast<float>(frame) / kFrames));
      scene.Time([&] { driver.Frame(); });
    }
    scene.AddTo(figures, "map");
  }
}

/// Whole stages as the drive plays them, from a new game to the result. The slowest counts.
void MeasureSimulation(Json& figures) {
  std::vector<double> speeds;
  for (const game::StageId stage : kBusiestStages) {
    double simulatedSeconds = 0;
    const double milliseconds = Milliseconds([&] {
      Driver driver{{}};
      GoToStage(driver, stage);
      Cook(driver);
      simulatedSeconds = Time::RealNow();
    });
    speeds.push_back(simulatedSeconds * 1000 / milliseconds);
  }
  figures.Set("simulation_speed", static_cast<int>(std::ranges::min(speeds)));
}

const Benchmark kLevels{"level", MeasureLevels};
const Benchmark kMaps{"map", MeasureMaps};
const Benchmark kSimulation{"simulation", MeasureSimulation};

}  // namespace
}  // namespace tools
