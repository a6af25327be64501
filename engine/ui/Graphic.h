#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that draws: under its node's children, over the graphics added before it.
class Graphic : public Component {
 public:
  /// Called only for frames that are drawn, so nothing that the game can notice belongs here.
  virtual void Draw(Painter& painter) = 0;

  void Describe(Attributes& attributes) override { attributes.Add("color", color); }

  Color color = kWhite;
};

}  // namespace engine
