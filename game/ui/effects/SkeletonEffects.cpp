/*
 * Two components that each require a skeleton on their node as they start, and then steer it, one
 * by timers and the other by the skeleton's completion signal.
 */
#include "game/ui/effects/SkeletonEffects.h"

#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

constexpr float kLogoEntranceSeconds = 1.367f;
constexpr float kReplaySeconds = 5;

}  // namespace

REGISTER_COMPONENT(PlayAnimSpine);
REGISTER_COMPONENT(UICharacterHandle);

void PlayAnimSpine::Describe(Attributes& attributes) {
  attributes.Add("isLogo", isLogo).Add("isLoop", isLoop);
}

void PlayAnimSpine::OnStarted() {
  const Ref<Skeleton> skeleton = GetNode().Require<Skeleton>();
  if (isLogo) {
    // Gives the entrance time to play out. OnDisabled cancels this timer by its name, so the two
    // must match.
    StartTimer("PlayAnimLogo", kLogoEntranceSeconds, 0, [=] { skeleton->Loop("idle"); });
  } else if (isLoop) {
    StartTimer("LoopAnim", 0, kReplaySeconds,
               [=] { skeleton->SetAnimation(0, "animation", skeleton->loop); });
  }
}

void UICharacterHandle::OnStarted() {
  const Ref<Skeleton> character = GetNode().Require<Skeleton>();
  character->loop = false;
  character->completed.Add(this, [=](const std::string& animation) {
    // Without this check the end of any other animation would set the skeleton up again too.
    if (animation != "say") return;
    // Both settings must be in place before Initialize runs.
    character->startingAnimation = "idle";
    character->loop = true;
    character->Initialize();
  });
}

}  // namespace game
