/*
 * Implements the handle on a weak pointer, so holding one does not keep a tween alive. Setters go
 * through `With`, which writes one field and returns a handle to the same tween for chaining.
 */
#include "engine/tween/RunningTween.h"

namespace engine {
namespace {

// Does nothing if the tween is gone. `Value` is deduced from the field and from the argument, so
// the two types must match exactly.
template <class Value>
TweenHandle With(const std::weak_ptr<RunningTween>& tween, Value RunningTween::*field,
                 Value value) {
  if (const auto running = tween.lock()) (*running).*field = std::move(value);
  return TweenHandle{tween};
}

}  // namespace

TweenHandle TweenHandle::Ease(engine::Ease ease) const {
  return With(tween, &RunningTween::ease, ease);
}

TweenHandle TweenHandle::Delay(float seconds) const {
  return With(tween, &RunningTween::delay, seconds);
}

TweenHandle TweenHandle::Loops(int count, LoopType type) const {
  With(tween, &RunningTween::loopType, type);
  // Any negative count means forever and 0 is raised to 1: -5 becomes -1.
  return With(tween, &RunningTween::loops, count < 0 ? kForever : std::max(count, 1));
}

TweenHandle TweenHandle::IgnoreTimeScale() const {
  return With(tween, &RunningTween::realTime, true);
}

TweenHandle TweenHandle::OnStart(Action action) const {
  return With(tween, &RunningTween::onStart, std::move(action));
}

TweenHandle TweenHandle::OnUpdate(Action action) const {
  return With(tween, &RunningTween::onUpdate, std::move(action));
}

TweenHandle TweenHandle::OnPause(Action action) const {
  return With(tween, &RunningTween::onPause, std::move(action));
}

TweenHandle TweenHandle::OnComplete(Action action) const {
  return With(tween, &RunningTween::onComplete, std::move(action));
}

bool TweenHandle::IsActive() const {
  const auto running = tween.lock();
  return running && running->IsActive();
}

bool TweenHandle::IsPaused() const { return IsActive() && tween.lock()->paused; }

void TweenHandle::Pause() const {
  // A second call stops here, so `onPause` runs once for each pause.
  if (!IsActive() || IsPaused()) return;
  // This pointer keeps the tween in existence while its callback runs, whatever the callback does.
  const auto running = tween.lock();
  running->paused = true;
  running->Notify(running->onPause);
}

void TweenHandle::Resume() const { With(tween, &RunningTween::paused, false); }

// Only marks the tween, which is inactive from then on; no callback runs here.
void TweenHandle::Kill() const { With(tween, &RunningTween::ended, true); }

void TweenHandle::Complete() const {
  if (IsActive()) tween.lock()->Finish();
}

}  // namespace engine
