#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"

namespace engine {

class AnimationSet;

/// An animation that is playing on a track, or waiting to.
struct TrackEntry : Playhead {
  std::string_view Name() const { return animation ? animation->name : std::string_view{}; }
  float Duration() const { return animation ? animation->duration : 0; }

  float timeScale = 1;
  float delay = 0;  ///< Seconds between the end of the entry before it and its own start.
};

/// Plays a skeleton's animations one after another, fading from each into the next.
class Track {
 public:
  /// These give the entry, which is valid until the track is next changed or advanced.
  TrackEntry& Set(const TrackEntry& entry);
  TrackEntry& Add(const TrackEntry& entry);
  /// Stops, keeping the pose.
  void Clear();
  TrackEntry* Current() { return playing ? &current : nullptr; }
  std::string_view Name() const { return playing ? current.Name() : std::string_view{}; }
  /// Goes on with the animations of the same names in another skin.
  void Rebind(const AnimationSet& animations);

  /// Gives the animation that reached its end, if one did.
  const Animation* Advance(float seconds, std::vector<const Animation::Event*>& passed);
  /// Apart from `Advance`, so that a frozen skeleton still arrives at the animation it was given.
  void AdvanceFade(float seconds) { sinceStart += seconds; }
  /// `scratch` is as long as `poses`.
  void Apply(std::span<const Pose> rest, std::span<Pose> poses, std::span<Pose> scratch) const;

 private:
  void Start(const TrackEntry& entry);

  TrackEntry current;
  Playhead fadingOut;
  std::vector<TrackEntry> queue;
  float sinceStart = 0;
  bool playing = false;
  bool reachedEnd = false;
};

}  // namespace engine
