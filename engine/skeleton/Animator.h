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
  Playhead head;
  std::vector<float> rest;  ///< For each channel, its property before the animation began.
  std::vector<const Animation::Event*> passed;
};

}  // namespace engine
