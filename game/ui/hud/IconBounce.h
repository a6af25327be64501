#pragma once

#include "game/core/Engine.h"

namespace game {

/// How the icon of a balance answers a reward that lands on it. Rewards land in quick succession,
/// so each answer starts from the icon's rest and not from where the last one left it.
class IconBounce final : public Component {
 public:
  static IconBounce& Of(Component& icon) { return icon.GetNode().GetOrAdd<IconBounce>(); }

  void Bounce();
  void Pulse();

 private:
  void OnCreated() override;
  void OnDisabled() override { Rest(); }
  void Rest();
  Routine Hop();
  Routine Swell();

  Vec2 home{0};
  Vec2 restScale{1};
};

}  // namespace game
