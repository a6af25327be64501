#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What a tween writes, as bits, so that a later one can take over.
enum TweenProperty : unsigned {
  kNoProperty = 0,
  kPositionX = 1 << 0,
  kPositionY = 1 << 1,
  kScaleX = 1 << 2,
  kScaleY = 1 << 3,
  kRotation = 1 << 4,
  kSize = 1 << 5,
  kOpacity = 1 << 6,
  kAlpha = 1 << 7,
  kTint = 1 << 8,
  kFill = 1 << 9,
  kPosition = kPositionX | kPositionY,
  kScale = kScaleX | kScaleY,
};

struct RunningTween {
  /// Writes the value at `progress`; `time` is the same before easing.
  using Writer = std::function<void(float progress, float time)>;

  bool IsActive() const { return !ended && target; }
  void Advance(float seconds);
  void Finish();

  Ref<Node> node;
  Life target;
  Life owner;
  unsigned properties = kNoProperty;
  float duration = 0;
  /// Reads the start value.
  std::function<Writer()> begin;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool paused = false;
  bool ended = false;
  Action onStart, onUpdate, onPause, onComplete;

  void Notify(const Action& action) const;

 private:
  void Begin();
  void TakeOverFrom(RunningTween& earlier) const;
  void WriteAt(int loop, float time) const;

  Writer write;
  double elapsed = 0;
  bool overruled = false;
};

TweenHandle AddTween(RunningTween tween);
/// Visits the active tweens that exist now.
void ForEachTween(const std::function<void(const std::shared_ptr<RunningTween>&)>& visitor);

}  // namespace engine
