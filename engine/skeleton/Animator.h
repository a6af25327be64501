#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Bound.h"
#include "engine/skeleton/Animation.h"

namespace engine {

struct AnimatorData;

/// Plays keyed animations on its own node and on named nodes below it. Each `<Event>` runs the
/// handler of that name, on this node or above.
///
/// A loop waits while the graphic on its node lies under a popup, in the pose that the picture
/// under the popup holds, and goes on from there when the popup closes: played on unseen, it would
/// leap to where it had got to. A loop has no end that anything waits for; an animation that ends
/// plays on under a popup, so that whatever waits for it is never held up.
class Animator final : public Component {
 public:
  /// Undoes the last animation and starts this one. A missing one is a problem.
  void Play(std::string_view name);
  /// Plays the animation that has this `trigger`.
  void SetTrigger(std::string_view trigger);
  /// Puts back what the animation moved, turned, scaled, faded or tinted.
  void Stop();

  bool IsPlaying() const { return head.animation && !head.finished; }
  bool HasAnimation(std::string_view name) const;
  /// In seconds; 0 for a missing animation.
  float Duration(std::string_view name) const;

  void Describe(Attributes& attributes) override;
  void Inspect(Inspection& inspection) const override;

  std::string startingAnimation;  ///< The attribute `animation`; played whenever this is enabled.
  float timeScale = 1;
  bool realTime = false;

  /// With the animation's name; for a loop, after every round.
  Signal<const std::string&> completed;

 private:
  void OnLoaded() override;
  void OnEnabled() override;
  void Update() override;
  void Apply();

  Command complete{this, "complete"};
  std::shared_ptr<const AnimatorData> data;
  std::vector<Ref<Node>> targets;
  Ref<Graphic> graphic;  ///< The one on its node, if any: a loop waits while it lies under a popup.
  Playhead head;
  Playhead shown;  ///< Where the head stood for the last frame drawn that no popup covered.
  std::vector<float> rest;  ///< For each channel, its property before the animation began.
  std::vector<const Animation::Event*> passed;
};

}  // namespace engine
