#pragma once

#include "game/core/Engine.h"

namespace game {

/// Slides a bar of the map off the screen, by `away`, from `HideNavi` until `ShowNavi`.
class NaviSlide final : public Component {
 public:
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
