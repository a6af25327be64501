/*
 * Times the frames of a page whose content stays the same while its animations run, counts the
 * allocations of such a frame, and times it again beside 200 hidden copies.
 */
#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "tools/bench/Bench.h"

namespace tools {
namespace {

using namespace engine;

constexpr int kFrames = 600;

// Never ends, so the frames include the work of resuming a routine.
Routine Tick() {
  for (;;) co_await Seconds(0.05f);
}

double MedianFrame(App& app) {
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    frames.push_back(Milliseconds([&] {
      app.Frame();
      app.Draw();
    }));
  }
  return Rounded(Percentile(frames, 0.5));
}

/// A page of labels and buttons, with a tween, a timer, a routine and particles going.
void MeasureSteadyFrame(Json& figures) {
  App app;
  Node& canvas = InstantiateText(
      R"(<Canvas><Use template="KitSampler"/><Particles effect="steam"/></Canvas>)");
  Component& busy = canvas.Add<Component>();
  busy.Tween(canvas.Find("ribbon")).Scale(1.1f, 0.5f).Loops(kForever, LoopType::Yoyo);
  busy.StartTimer("tick", 0, 0.1f, [] {});
  busy.StartRoutine(Tick());
  figures.Set("steady_frame_ms", MedianFrame(app));

  // Runs the frames bare, as the growing vector in `MedianFrame` would add allocations of its own.
  const int64_t before = Allocations();
  for (int frame = 0; frame < kFrames; ++frame) {
    app.Frame();
    app.Draw();
  }
  figures.Set("steady_frame_allocations",
              Rounded(static_cast<double>(Allocations() - before) / kFrames));

  // Added last, so that the copies do not weigh on the first two figures.
  Node& hidden = Node::Create("hidden", &canvas);
  for (int copy = 0; copy < 200; ++copy) Instantiate("KitSampler", &hidden);
  hidden.SetActive(false);
  figures.Set("steady_frame_with_200_hidden_pages_ms", MedianFrame(app));
}

const Benchmark kBenchmark{"steady", MeasureSteadyFrame};

}  // namespace
}  // namespace tools
