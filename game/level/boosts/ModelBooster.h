#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// The looks of one boost's button: the kit's `BoostSlot`.
class ModelBooster final : public Component {
 public:
  void ShowLockBoost();
  /// With none owned, its badge invites the player to buy.
  void ShowUnlockBoost(int quantityBoost);
  void ShowUseBoost();

  Bound<Image> imgBG{this, "face"};
  Bound<Image> imgIcon{this, "imgIcon"};

 private:
  void Show(std::string_view background, const Node* badge);

  Bound<Node> imgLock{this, "imgLock"};
  Bound<Node> imgQuanity{this, "imgQuanity"};
  Bound<Node> imgAdd{this, "imgAdd"};
  Bound<Node> imgCheck{this, "imgCheck"};
  Bound<TextStyle> txtQuantity{this, "imgQuanity"};
};

}  // namespace game
