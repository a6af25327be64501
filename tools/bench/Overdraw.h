#pragma once

namespace engine {
class DrawList;
}

namespace tools {

/// How many times over a frame writes the window's pixels, in whole windows.
struct Coverage {
  double drawn = 0;
  /// Of those, the pixels mixed with what lay below them, which a renderer in software pays for
  /// most: it reads the pixel beneath as well as writing it.
  double blended = 0;
};

/// Each quad's area inside its clip, added up over the list.
Coverage CoverageOf(const engine::DrawList& list);

}  // namespace tools
