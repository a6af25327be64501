/*
 * Turns the turns of a customer's visit into skeleton animations. `waiting` is the gate: `Order`
 * opens it, `Rejoice` and `WalkOut` close it, and while it is closed face changes and nods are
 * ignored. At most one delayed face change is pending, held in `faceChange`.
 */
#include "game/customers/CustomerMood.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

REGISTER_COMPONENT(CustomerMood);

namespace {

constexpr int kBodyTrack = 0, kOverlayTrack = 1;
constexpr float kEagerPace = 1.8f;

/// By `Face`.
constexpr std::string_view kAnimations[] = {"idle", "sad", "angry", "happy"};

// `kAnimations` is indexed by the enum's value, so both must keep the same order.
std::string AnimationOf(Face face) { return std::string{kAnimations[static_cast<int>(face)]}; }

}  // namespace

void CustomerMood::Walk() { ObjSkeleton->Loop("walk").timeScale = kEagerPace; }

void CustomerMood::Order() {
  waiting = true;
  ObjSkeleton->Play("order");
  ObjSkeleton->AddAnimation(kBodyTrack, AnimationOf(Face::Calm), true);
}

void CustomerMood::ChangeFace(Face face, float afterSeconds) {
  faceChange.Stop();
  if (waiting) faceChange = StartRoutine(CheckStateAnim(face, afterSeconds));
}

Routine CustomerMood::CheckStateAnim(Face face, float afterSeconds) {
  co_await Seconds(afterSeconds);
  ObjSkeleton->Loop(AnimationOf(face));
}

void CustomerMood::Nod() {
  if (waiting) ObjSkeleton->SetAnimation(kOverlayTrack, "nod", false);
}

void CustomerMood::Rejoice() {
  StopWaiting();
  ObjSkeleton->Loop(AnimationOf(Face::Happy));
}

void CustomerMood::WalkOut(Face face) {
  StopWaiting();
  ObjSkeleton->Loop("walk");
  // The face loops on its own track, so that it shows together with the walk on the body track.
  ObjSkeleton->SetAnimation(kOverlayTrack, "face-" + AnimationOf(face), true);
}

void CustomerMood::StopWaiting() {
  waiting = false;
  faceChange.Stop();
}

void CustomerMood::Freeze(bool frozen) { ObjSkeleton->timeScale = frozen ? 0 : 1; }

}  // namespace game
