#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One level on the map, with its stars and the key and card that it still holds.
class DragSelectLevel final : public Component {
 public:
  void SetLevel(int number);
  int Level() const { return level; }
  /// Shows the save, less what the last win has yet to show arriving.
  void Refresh();

  /// The player's tap: the level's screen, or whatever stands in its way.
  void ClickButton();
  /// "Blue" marks this as the level to play next.
  void InitStarAnim(std::string_view nameAnim, bool loop);
  /// For testers.
  void UnlockCheat();

  /// Pops the newest star in, or all three for a level that is now complete.
  Routine ShowNewStars(bool all);
  Node& KeyMark() const { return *keyMark; }
  /// What of the map it takes, in world units: its disc, its stars and marks, a gift over it, and
  /// for the level due its pin over a whole hop. The ripple around that one lies on the ground.
  Rect Room() const;
  Node& CardMark() const { return *cardMark; }

 private:
  Bound<Image> disc{this, "disc"};
  Bound<Label> txtLevel{this, "txtLevel"};
  Bound<Node> starRow{this, "starRow"};
  BoundList<Node> stars{this, "stars"};
  Bound<Node> keyMark{this, "keyMark"};
  Bound<Node> cardMark{this, "cardMark"};
  Bound<Node> current{this, "current"};
  Bound<Node> halo{this, "halo"};
  Bound<Node> pin{this, "pin"};
  Handler onClick{this, "ClickButton", &DragSelectLevel::ClickButton};
  int level = 0;
};

}  // namespace game
