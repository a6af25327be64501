#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

/// A reward's icon that flies off to a counter, then hides and returns to its place for the next
/// time. It moves in real time, so it also works over a paused level.
class CoinGemEffect final : public Component {
 public:
  /// For the screens that close when any such icon lands.
  struct Landings {
    Signal<> jumped;     ///< `JumpEffect` with one point: the wheel hides its boost.
    Signal<> moved;      ///< `MoveWithSpeed` and `FadEffect`: the wheel hides its head.
    Signal<> collected;  ///< `Move`: a pack's reward box and the new-world popup close.
  };
  static Landings& Landed() { return PerRun<Landings>(); }

  /// Jumps to `first`; or, given `second`, glides to `first` and hops on from there.
  void JumpEffect(const Node& first, Ref<Node> second = {});
  void MoveWithSpeed(float seconds, const Node& target);
  void Move(const Node& target);
  /// Fades away while drifting to that height.
  void FadEffect(float localY);

  MaybeBound<Image> Icon{this, "Icon"};

 private:
  void OnEnabled() override;
  void Shrink();
  void HideAtRest();

  MaybeBound<Node> clickTarget{this, "clickTarget"};
  Handler onClickEffect{this, "OnClickEffect", [this] { Move(*clickTarget); }};
  Handler onFade{this, "FadEffect", [this](int y) { FadEffect(static_cast<float>(y)); }};
  Vec2 restPosition{0};
  Vec2 restScale{1};
};

}  // namespace game
