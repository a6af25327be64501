/*
 * Passes a skeleton's named events to a virtual handler, which the box variant turns into a
 * game-wide dispatch, and separately sets animator triggers on request.
 */
#include "game/ui/widgets/AnimationTrigger.h"

#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/EventDispatcher.h"

namespace game {

REGISTER_COMPONENT(AnimationTrigger);
REGISTER_COMPONENT(AnimBoxTrigger);
REGISTER_COMPONENT(StartAnimator);

void AnimationTrigger::OnStarted() {
  // A bound skeleton wins over the search, and with neither the component stays idle.
  if (!SpineAni) SpineAni = GetNode().GetInChildren<Skeleton>();
  if (!SpineAni) return;
  SpineAni->Initialize();
  SpineAni->event.Add(this, [this](const std::string& name) { HandleEvent(name); });
}

void AnimBoxTrigger::HandleEvent(const std::string& name) {
  if (name == CannonPaper) EventDispatcher::Dispatch(EventName::EventSpineBoxReward);
}

void StartAnimator::OnPlayAnim() { m_Animator->SetTrigger("isStart"); }

void StartAnimator::OnPlayAnimMore() { m_Animator->SetTrigger("isMore"); }

}  // namespace game
