#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that draws: under its node's children, over the graphics added before it.
class Graphic : public Component {
 public:
  /// Called only for frames that are drawn, so nothing that the game can notice belongs here.
  virtual void Draw(Painter& painter) = 0;

  void Describe(Attributes& attributes) override { attributes.Add("color", color); }
  /// Whether it lays its colour over the whole of its node. Over the whole window and see-through,
  /// it is a backdrop: what lies beneath can be drawn once and kept while it is still.
  virtual bool FillsItsNode() const { return false; }

  /// Whether it lies under a popup that keeps taps from it, where what only moves is held still as
  /// the picture under the popup has it: set for each frame drawn, before `Draw`. A graphic that
  /// moves by a clock of its own can stop that clock there and draw as the picture holds it, so
  /// that it has not moved on when the popup closes and all is drawn where it is.
  bool UnderAPopup() const { return underAPopup; }

  Color color = kWhite;
  /// Never the same for two graphics, so that a frame can be told from the last graphic by graphic.
  const uint64_t serial = NextSerial();

 private:
  friend class DrawList;
  static uint64_t NextSerial();

  bool underAPopup = false;
};

}  // namespace engine
