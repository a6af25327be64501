/*
 * Gathers what a scene's frames cost and merges it into shared figures. Time adds one sample per
 * call and raises the peaks, and AddTo passes the results through KeepWorst, so scenes that report
 * under one kind leave the worst of them.
 */
#include "tools/bench/SceneFigures.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Overdraw.h"

namespace tools {

void KeepWorst(engine::Json& figures, const std::string& name, double figure) {
  figures.Set(name, Rounded(std::max(figure, double{figures[name].FloatOr(0)})));
}

SceneFigures::SceneFigures(Driver& driver) : driver{driver} {
  constexpr int kFramesBefore = 2;
  for (int frame = 0; frame < kFramesBefore; ++frame) {
    driver.Frame();
    driver.app.Draw().Drawn();
  }
}

void SceneFigures::Time(const Action& frame) {
  const engine::DrawList* list = nullptr;
  frames.push_back(Milliseconds([&] {
    frame();
    // Only the pointer leaves the timed part, so the counting below adds nothing to the sample.
    list = &driver.app.Draw();
  }));
  // As a window does once it has drawn the frame: the next redraws only what has changed under a
  // popup.
  list->Drawn();
  drawCalls = std::max(drawCalls, list->Batches().size());
  blended = std::max(blended, CoverageOf(*list).blended);
  for (const engine::DrawList::Batch& batch : list->Batches()) {
    // Four bytes a pixel, in mebibytes: 1024 by 1024 gives 4. Keyed by texture, so one that many
    // batches or frames use counts once.
    textures[batch.texture] = 4.0 * batch.texture->width * batch.texture->height / (1 << 20);
  }
}

void SceneFigures::AddTo(engine::Json& figures, const std::string& kind) const {
  KeepWorst(figures, kind + "_frame_ms", Percentile(frames, 0.5));
  KeepWorst(figures, kind + "_frame_p99_ms", Percentile(frames, 0.99));
  KeepWorst(figures, kind + "_draw_calls", static_cast<double>(drawCalls));
  double mebibytes = 0;
  for (const auto& [texture, size] : textures) mebibytes += size;
  KeepWorst(figures, kind + "_texture_mib", mebibytes);
  KeepWorst(figures, kind + "_blended_screens", blended);
}

}  // namespace tools
