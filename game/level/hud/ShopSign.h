#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// The door sign that hangs over the level's limit while no more customers will come.
class ShopSign final : public Component {
 public:
  void Drop();
  /// Turns it to "Open" and pulls it up.
  void Lift(Action lifted);

 private:
  /// Ends whatever it was doing, with the closed side showing.
  void Interrupt();
  Routine TurnAndRise(Action lifted);
  void ShowSide(bool open);

  Bound<Image> board{this, "board"};
  Bound<TextStyle> Close_txt{this, "Close_txt"};
};

}  // namespace game
