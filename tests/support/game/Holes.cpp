/*
 * Taps away from the hole that a tutorial step points at, and tells what became of the step.
 */
#include "tests/support/game/Holes.h"

#include "engine/scene/Camera.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

constexpr char kHole[] = "targetTutorial/hole";

/// The window's corner farthest from the rectangle, a little inside.
Vec2 FarCorner(const Rect& away) {
  // For a hole centred at (300, 600) in a 1280 by 720 window this is (1277, 3).
  const Vec2 size = Screen::Size();
  const Vec2 centre = away.Centre();
  return {centre.x < size.x / 2 ? size.x - 3 : 3, centre.y < size.y / 2 ? size.y - 3 : 3};
}

}  // namespace

TapBeside TapBesideTheHoleThenFollow(Game& game) {
  if (!game.WaitFor([] { return tools::AskedSpot() || !tools::IsBeingTaught(); }, 60)) {
    throw std::runtime_error{"the tutorial asks for nothing"};
  }
  if (!tools::IsBeingTaught()) return TapBeside::NoHole;
  if (!game.IsShown(kHole)) {
    tools::FollowTutorialStep(game);
    return TapBeside::NoHole;
  }
  game.Wait(0.7f);  // The marker has settled, and the block panel listens.
  const Rect hole = game.Get(kHole).rect;
  // Read before the tap, which may take the panel away.
  const bool takesAnyTap = game.Get("panelBlock").IsTappable();
  game.Tap(FarCorner(hole));
  const bool moved = game.WaitFor(
      [&] {
        return !tools::IsBeingTaught() || !game.IsShown(kHole) ||
               !hole.Contains(game.Get(kHole).rect.Centre());
      },
      0.6f);
  // The step is over once the teaching ends, the hole goes, or it moves so far that its new centre
  // lies outside the old rectangle.
  if (moved)
    return takesAnyTap && !tools::IsBeingTaught() ? TapBeside::EndedIt : TapBeside::TookTheStep;
  // The tap did nothing, so the step is done properly and the tutorial can go on.
  tools::FollowTutorialStep(game);
  return TapBeside::WasLost;
}

}  // namespace game
