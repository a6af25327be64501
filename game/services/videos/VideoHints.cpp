/*
 * Loops a speech bubble that grows out of its button, wobbles, shrinks back and rests.
 */
#include "game/services/videos/VideoHints.h"

namespace game {
namespace {

constexpr float kBeat = 0.5f;

}  // namespace

REGISTER_COMPONENT(WatchVideoBubble);

Routine WatchVideoBubble::RunDotween() {
  constexpr Vec2 kHidden{-35.05f, 7.05f}, kShown{85, 57};
  static constexpr Vec2 kWobble[] = {
      {1.08f, 1.05f}, {1.15f, 1.08f}, {1.08f, 1.15f}, {1.15f, 1.08f}};
  constexpr float kRestSeconds = 3;
  GetNode().SetLocalPosition(kHidden);
  GetNode().SetScale(0);
  while (true) {
    // The move is not awaited, so it runs together with the scaling. One round takes 0.5 s out, 2
    // s of wobble, 0.5 s back and 3 s of rest, six in all.
    Tween().MoveLocal(kShown, kBeat).IgnoreTimeScale();
    co_await Tween().Scale(1.1f, kBeat).IgnoreTimeScale();
    for (const Vec2 scale : kWobble) co_await Tween().Scale(scale, kBeat);
    Tween().MoveLocal(kHidden, kBeat).IgnoreTimeScale();
    co_await Tween().Scale(0, kBeat).IgnoreTimeScale();
    co_await Seconds(kRestSeconds);
  }
}

}  // namespace game
