#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "tools/drive/Driver.h"

namespace engine {
class Texture;
}

namespace tools {

/// Keeps the larger of the figure and the one already under that name.
void KeepWorst(engine::Json& figures, const std::string& name, double figure);

/// Times the frames of one scene as the window would draw them, without rasterising: update,
/// layout and batching, and what the draw list asks of a renderer.
class SceneFigures {
 public:
  /// Draws two frames first, untimed, as the window drew those before: a popup's first frames
  /// draw all that lies under it into a picture, and those belong to its opening.
  explicit SceneFigures(Driver& driver);

  void Time(const Action& frame);
  /// `KIND_frame_ms`, `KIND_frame_p99_ms`, `KIND_draw_calls`, `KIND_texture_mib` and
  /// `KIND_blended_screens`, each the worst of this and what is already there.
  void AddTo(engine::Json& figures, const std::string& kind) const;
  /// The most that one frame blended, in whole windows.
  double BlendedScreens() const { return blended; }

 private:
  Driver& driver;
  std::vector<double> frames;
  size_t drawCalls = 0;
  double blended = 0;
  std::map<const engine::Texture*, double> textures;
};

}  // namespace tools
