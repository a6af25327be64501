#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Track.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonData;
struct Rig;
struct Sprite;

/// Draws an animated tree of sprites around its node's position, in a scene or on a canvas. Time
/// and events run in every frame, but the bones are posed only for frames that are drawn.
class Skeleton : public Graphic {
 public:
  /// Higher tracks override lower ones.
  static constexpr int kTracks = 4;

  /// Swaps the skeleton and initialises it. A starting animation or skin that the new one lacks is
  /// passed over.
  void SetData(std::shared_ptr<const SkeletonData> data);
  /// By name, as in "people/customer". A missing one is a problem and shows nothing.
  void SetData(std::string_view name);
  const std::shared_ptr<const SkeletonData>& Data() const { return data; }
  /// The animations go on where they are.
  void SetSkin(std::string_view name);
  const std::string& Skin() const { return skin; }
  /// Back to the set-up pose and `startingAnimation`. Listeners stay.
  void Initialize();

  /// A missing animation is a problem and changes nothing. Use the entry at once, as in
  /// `SetAnimation(0, "walk", true).timeScale = 1.8f`, and do not keep it.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  /// Plays it `delay` seconds after the one before it has ended.
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  TrackEntry& Play(std::string_view name) { return SetAnimation(0, name, false); }
  TrackEntry& Loop(std::string_view name) { return SetAnimation(0, name, true); }
  /// Stops it where it is; the pose stays until another animation or `Initialize`.
  void ClearTrack(int track) { tracks.at(track).Clear(); }
  /// Null on an empty track.
  TrackEntry* Current(int track = 0) { return tracks.at(track).Current(); }
  std::string_view AnimationName(int track = 0) const { return tracks.at(track).Name(); }

  bool HasAnimation(std::string_view name) const;
  /// In seconds. 0, and a problem, for a missing animation.
  float Duration(std::string_view name) const;
  /// The box around all that shows now, in the node's space.
  Rect Bounds();

  /// Moves time on by hand. `Update` does so in each frame.
  void Advance(float seconds);
  void Draw(Painter& painter) override;
  void Describe(Attributes& attributes) override;
  void Inspect(Inspection& inspection) const override;

  std::string startingAnimation;  ///< The attribute `animation`.
  bool loop = true;               ///< Of the starting animation.
  float timeScale = 1;
  bool freeze = false;
  bool realTime = false;  ///< Goes on while the game is paused.

  /// With the animation's name; for a loop, after every round.
  Signal<const std::string&> completed;
  /// With the name of each `<Event>` that is passed.
  Signal<const std::string&> event;

 protected:
  void OnLoaded() override;

 private:
  /// A bone as it is drawn.
  struct Placed {
    Affine placement;
    Color color;
    const Sprite* sprite = nullptr;
  };

  void Update() override;
  void UseRig();
  const Animation* Require(std::string_view name) const;
  void Place();

  std::shared_ptr<const SkeletonData> data;
  std::string skin;
  std::shared_ptr<const Rig> rig;
  std::array<Track, kTracks> tracks;
  TrackEntry discarded;  ///< Handed out in place of a missing animation.

  // Kept between frames so that no frame allocates.
  std::vector<const Animation::Event*> passed;
  std::vector<Pose> poses;
  std::vector<Pose> scratch;
  std::vector<Placed> placed;
  std::vector<int> drawOrder;
};

}  // namespace engine
