#pragma once

#include "game/core/Engine.h"

namespace engine {
class Animator;
class Skeleton;
}  // namespace engine

namespace game {

/// Restarts a skeleton and hears its events.
class AnimationTrigger : public Component {
 protected:
  void OnStarted() override;
  virtual void HandleEvent(const std::string& /*name*/) {}

 private:
  /// The first on or below this node, if not given.
  MaybeBound<Skeleton> SpineAni{this, "SpineAni"};
};

/// Tells the reward popups when their box bursts open.
class AnimBoxTrigger final : public AnimationTrigger {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("CannonPaper", CannonPaper); }

 private:
  void HandleEvent(const std::string& name) override;

  std::string CannonPaper = "CannonPaper";  ///< The name of that moment's event.
};

/// Lets a button or an animation's event set off an animator.
class StartAnimator final : public Component {
 public:
  void OnPlayAnim();
  void OnPlayAnimMore();

 private:
  Bound<Animator> m_Animator{this, "m_Animator"};
  Handler onPlay{this, "OnPlayAnim", &StartAnimator::OnPlayAnim};
  Handler onPlayMore{this, "OnPlayAnimMore", &StartAnimator::OnPlayAnimMore};
};

}  // namespace game
