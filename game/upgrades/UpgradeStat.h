#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One line of the detail panel: a number as it is, and as the next level makes it.
class UpgradeStat final : public Component {
 public:
  enum class Kind { Price, Time, Slots };

  /// At the full level there is only `next`.
  void Show(Kind kind, int current, int next, bool isFull);

 private:
  Bound<Image> imgType{this, "imgType"};
  Bound<Label> txtTitle{this, "txtTitle"};
  Bound<Node> ObjInfo{this, "ObjInfo"};
  Bound<Label> txtCur{this, "txtCur"};
  Bound<Label> txtUp{this, "txtUp"};
  Bound<Label> txtMax{this, "txtMax"};
};

}  // namespace game
