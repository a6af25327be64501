#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace game {

/// A gate across the road, with the count of keys that it asks for.
class Infokey final : public Component {
 public:
  /// The level behind it.
  void SetLevel(int number);
  int Level() const { return level; }
  /// What of the map it takes, in world units: its posts and doors, and its count of keys and
  /// lock while it is shut.
  Rect Room() const;
  void Refresh();
  /// Bursts the lock and swings the doors, although the save already has them open.
  Routine SwingOpen();

 private:
  void Click();

  BoundList<Node> doors{this, "doors"};
  Bound<Node> padlock{this, "padlock"};
  Bound<Node> sign{this, "sign"};
  Bound<Node> hand{this, "hand"};
  Bound<Label> txtKeys{this, "txtKeys"};
  Handler onClick{this, "Click", &Infokey::Click};
  int level = 0;
};

}  // namespace game
