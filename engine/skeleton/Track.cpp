/*
 * Keeps one current animation, a queue behind it and the animation being faded out. `Advance`
 * moves the current one and starts the next when its turn comes, while `Apply` only reads that
 * state and writes poses.
 */
#include "engine/skeleton/Track.h"

#include <algorithm>

#include "engine/skeleton/AnimationSet.h"

namespace engine {

TrackEntry& Track::Set(const TrackEntry& entry) {
  queue.clear();
  Start(entry);
  return current;
}

TrackEntry& Track::Add(const TrackEntry& entry) {
  if (!playing) return Set(entry);
  // `reachedEnd` stays set after a loop's first round, so without this reset the new entry could
  // cut into the round now playing.
  if (queue.empty()) reachedEnd = current.finished;  // A loop first ends its present round.
  return queue.emplace_back(entry);
}

void Track::Start(const TrackEntry& entry) {
  // Only the animation and its time are kept, and that time no longer moves, so the fade starts
  // from a still pose.
  if (sinceStart > 0) fadingOut = current;  // Nobody has seen one that was set in this frame.
  current = entry;
  sinceStart = 0;
  playing = true;
  reachedEnd = false;
}

void Track::Clear() {
  queue.clear();
  // `current` is left alone, as `Apply` goes on posing from it.
  playing = false;
}

void Track::Rebind(const AnimationSet& animations) {
  const auto rebind = [&](Playhead& head) {
    if (head.animation) head.animation = animations.Find(head.animation->name);
  };
  rebind(current);
  rebind(fadingOut);
  std::ranges::for_each(queue, rebind);
}

const Animation* Track::Advance(float seconds, std::vector<const Animation::Event*>& passed) {
  if (!playing) return nullptr;
  const bool waited = reachedEnd;
  const Animation* ended =
      current.Advance(seconds * current.timeScale, passed) ? current.animation : nullptr;
  reachedEnd = reachedEnd || ended;
  if (reachedEnd && !queue.empty()) {
    // The wait counts from the step after the end. With a delay of 0.5 and steps of 0.2 it goes
    // 0.3, 0.1, -0.1, and the entry starts in the third.
    if (waited) queue.front().delay -= seconds;
    if (queue.front().delay <= 0) {
      Start(queue.front());
      queue.erase(queue.begin());
    }
  }
  return ended;
}

void Track::Apply(std::span<const Pose> rest, std::span<Pose> poses,
                  std::span<Pose> scratch) const {
  if (!current.animation) return;
  const bool fading = fadingOut.animation && sinceStart < current.animation->fade;
  if (fading) {
    // Both animations are laid over the same result of the lower tracks, then blended. A fade of
    // 0.2 seconds is at 0.25 after 0.05; one of 0 never gets here, so nothing is divided by zero.
    std::ranges::copy(poses, scratch.begin());
    fadingOut.animation->Apply(fadingOut.time, rest, scratch);
  }
  current.animation->Apply(current.time, rest, poses);
  for (size_t i = 0; fading && i < poses.size(); ++i) {
    poses[i].FadeFrom(scratch[i], sinceStart / current.animation->fade);
  }
}

}  // namespace engine
