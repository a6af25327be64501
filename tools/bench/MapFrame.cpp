/*
 * Times 900 frames of the map as it scrolls from its start almost to its end, each frame an update
 * and a draw, and reports the median.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StageSetup.h"

namespace tools {
namespace {

constexpr int kFrames = 900;

/// A nearly finished map, scrolled from end to end.
void MeasureMapFrame(Json& figures) {
  Driver driver{{}};
  PrepareSaveFor({.world = 1, .level = 85});
  driver.Until("MapScroll").Wait(3);
  if (driver.IsShown("LevelScreen")) driver.Tap("btnClose").Wait(1);
  ScrollView& scroll = driver.Get("MapScroll").node->Require<ScrollView>();

  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Set before the timing starts. Frame 450 stands at half the range, and the last at 899/900 of
    // it.
    scroll.ScrollTo(scroll.Range() * (static_cast<float>(frame) / kFrames));
    frames.push_back(Milliseconds([&] {
      driver.Frame();
      driver.app.Draw();
    }));
  }
  figures.Set("map_frame_ms", Rounded(Percentile(frames, 0.5)));
}

const Benchmark kBenchmark{"map", MeasureMapFrame};

}  // namespace
}  // namespace tools
