#pragma once

namespace engine {

class DrawList;

/// Rather than show a screen with much of it still loading, a window keeps its last picture up for
/// a moment, while the pages of the new one are made.
class PictureHold {
 public:
  /// The share of the window that may lack pictures.
  static constexpr float kNoticeableHole = 0.05f;

  /// Whether to keep the last picture instead of drawing this list, `realSeconds` after the last.
  bool Keeps(const DrawList& list, float realSeconds);

 private:
  float secondsHeld = 0;
};

}  // namespace engine
