#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

/// Slides a bar of the map off the screen, by `away`, from `HideNavi` until `ShowNavi`.
class NaviSlide final : public Component {
 public:
  /// What the shown buttons of every bar cover, in world units, with the bars slid in: a bar
  /// that has made way for a popup comes back when it closes.
  static std::vector<Rect> ButtonsAtHome();

  bool IsShowing() const { return showing; }
  void Describe(Attributes& attributes) override { attributes.Add("away", away); }

 private:
  void OnCreated() override;
  void Slide(bool show);

  Vec2 away{0};
  Vec2 home{0};
  bool showing = true;
  TweenHandle move;
};

}  // namespace game
