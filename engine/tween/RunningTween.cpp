/*
 * Keeps the tweens in a list and moves the active ones on each frame. Once its delay is over, a
 * tween goes through Begin, which settles clashes on the same node and obtains the write function;
 * WriteAt then feeds that until Finish writes the final value. Ended tweens stay listed until
 * Tweens::Advance sweeps them out.
 */
#include "engine/tween/RunningTween.h"

#include "engine/base/PerRun.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using TweenList = std::vector<std::shared_ptr<RunningTween>>;

TweenList& All() { return PerRun<TweenList>(); }

}  // namespace

void RunningTween::Notify(const Action& action) const {
  // A copy, since a callback may replace itself.
  if (action && owner) Guard("A tween's callback", Action{action});
}

void RunningTween::Begin() {
  for (const auto& other : All()) {
    const bool clashes = other->node == node && (other->properties & properties);
    // One that has not begun has no write yet and is passed over; it does its own taking over when
    // it begins.
    if (clashes && other.get() != this && other->IsActive() && other->write) TakeOverFrom(*other);
  }
  // Comes after the clashes, so that a punch cut short has already been put back.
  write = begin();
  Notify(onStart);
}

// The earlier tween keeps its time and its callbacks, which the game may be waiting for.
void RunningTween::TakeOverFrom(RunningTween& earlier) const {
  if (earlier.ease == Ease::Punch) {
    earlier.WriteAt(0, 0);  // Or each punch would settle where the last one was cut off.
    earlier.overruled = true;
  } else if (ease != Ease::Punch && earlier.loops != kForever) {
    // Overruled only if the new tween covers all its properties. An earlier one that writes two
    // goes on writing both when the new one has just one of them.
    earlier.overruled |= (earlier.properties & ~properties) == 0;
  }
}

void RunningTween::WriteAt(int loop, float time) const {
  if (overruled) return;
  // Yoyo turns time round before easing: loop 1 at 0.25 is written as 0.75. Incremental adds whole
  // loops after it: loop 2 half way, if linear, gives 2.5.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) time = 1 - time;
  write(Eased(ease, time) + (loopType == LoopType::Incremental ? loop : 0), time);
}

void RunningTween::Advance(float seconds) {
  constexpr double kRounding = 1e-6;
  elapsed += seconds;
  if (elapsed + kRounding < delay) return;
  const double time = std::max(elapsed - delay, 0.0);
  // A duration of zero finishes at once, even when looping forever, which also keeps it out of the
  // divisions below.
  if (duration <= 0 || (loops != kForever && time + kRounding >= double{duration} * loops)) {
    return Finish();
  }
  if (!write) Begin();
  // The onStart callback may have ended this tween.
  if (!IsActive()) return;
  const int loop = static_cast<int>(time / duration);
  WriteAt(loop, static_cast<float>(time / duration - loop));
  Notify(onUpdate);
}

void RunningTween::Finish() {
  if (!write) Begin();
  if (!IsActive()) return;
  ended = true;
  // A Yoyo of two loops ends on loop 1, so its final time of 1 becomes 0 and it rests at its
  // start.
  WriteAt(std::max(loops - 1, 0), 1);
  Notify(onUpdate);
  Notify(onComplete);
}

TweenHandle AddTween(RunningTween tween) {
  return TweenHandle{All().emplace_back(std::make_shared<RunningTween>(std::move(tween)))};
}

void ForEachTween(const std::function<void(const std::shared_ptr<RunningTween>&)>& visitor) {
  // Goes by index up to the old count, since a visitor may add tweens and so move the vector's
  // storage; new ones wait for the next pass.
  for (size_t i = 0, count = All().size(); i < count; ++i) {
    if (const auto tween = All()[i]; tween->IsActive()) visitor(tween);
  }
}

void Tweens::KillAll() {
  // Only marks them, as clearing the list would pull it from under a ForEachTween in progress.
  for (const auto& tween : All()) tween->ended = true;
}

void Tweens::Advance() {
  ForEachTween([](const auto& tween) {
    if (tween->paused) return;
    const float seconds = tween->realTime ? Time::RealDelta() : Time::Delta();
    if (!Guard("A tween", [&] { tween->Advance(seconds); })) tween->ended = true;
  });
  std::erase_if(All(), [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace engine
