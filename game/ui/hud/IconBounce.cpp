/*
 * Plays short step tables on an icon, relative to the position and scale that it had when the
 * component was created. Both motions first go through the same reset, so a quick series of them
 * cannot add up to a drift.
 */
#include "game/ui/hud/IconBounce.h"

namespace game {
namespace {

constexpr float kStepSeconds = 0.1f;

struct HopStep {
  float stretch;
  float height;
  float tilt = 0;
};

// Height is an offset from home, and stretch a factor on the resting scale. The last step must be
// {1, 0} for the icon to end at rest.
constexpr HopStep kHop[] = {{1.08f, 12, -3.08f}, {0.9f, -3}, {1.04f, 9}, {0.95f, 0},
                            {1.02f, 5},          {0.99f, 1}, {1, 0}};
constexpr float kSwell[] = {1.1f, 0.9f, 1};

}  // namespace

REGISTER_COMPONENT(IconBounce);

void IconBounce::OnCreated() {
  home = GetNode().position;
  restScale = GetNode().scale;
}

void IconBounce::Bounce() {
  Rest();
  StartRoutine(Hop());
}

void IconBounce::Pulse() {
  Rest();
  StartRoutine(Swell());
}

void IconBounce::Rest() {
  StopAllRoutines();
  Tween().KillAll();
  GetNode().position = home;
  GetNode().scale = restScale;
  GetNode().rotation = 0;
}

Routine IconBounce::Hop() {
  for (const HopStep& step : kHop) {
    // Three tweens of equal length run together and only the last is awaited, so the seven steps
    // take 0.7 seconds.
    Tween().ScaleY(restScale.y * step.stretch, kStepSeconds).Ease(Ease::Linear);
    Tween().Rotate(step.tilt, kStepSeconds).Ease(Ease::Linear);
    co_await Tween().MoveY(home.y + step.height, kStepSeconds).Ease(Ease::Linear);
  }
}

Routine IconBounce::Swell() {
  for (const float scale : kSwell) {
    co_await Tween().Scale(restScale * scale, kStepSeconds).Ease(Ease::Linear);
  }
}

}  // namespace game
