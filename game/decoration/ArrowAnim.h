#pragma once

#include "game/core/Engine.h"

namespace engine {
class Skeleton;
}

namespace game {

/// The arrow that drops onto a decoration under a long press. The template is "Tutorial/Arrow".
class ArrowAnim final : public Component {
 public:
  void PlayAim();

 private:
  Bound<Skeleton> AnimArrow{this, "AnimArrow"};
  Handler onAim{this, "PlayAim", &ArrowAnim::PlayAim};
};

}  // namespace game
