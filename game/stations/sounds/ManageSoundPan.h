#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Engine.h"

namespace game {

class ClockBase;
class ItemSpine;

/// The sounds that one family of stations shares, on the node of its audio source. The source's own
/// clip, if it has one, plays for as long as any of them cooks. Every clip can be left out.
///   <StationSounds id="ManageSoundPan1" begin="Sounds/..." working="..." end="..." burnt="..."/>
class ManageSoundPan final : public Component {
 public:
  /// How a family's opening sound is played: drink machines have their own way in the mixer.
  using PlayBegin = void (*)(AudioClipPtr clip);
  /// The clock has started.
  void CheckPlaySound(ClockBase& clock, PlayBegin playBegin = &PlayOneShotOf);
  /// A clock's food is done. The work goes on being heard while another still cooks.
  void CheckStopSound();
  void PlayBurnedSound();
  void StopAudio();

  void Describe(Attributes& attributes) override;

 private:
  static void PlayOneShotOf(AudioClipPtr clip);
  void Update() override;
  Routine PlayAudio(float time);

  AudioClipPtr begin;
  AudioClipPtr working;  ///< Follows `begin`, once for each start.
  AudioClipPtr end;
  AudioClipPtr burnt;
  /// A machine that moves for as long as it is heard.
  MaybeBound<ItemSpine> animCook{this, "animCook"};
  std::vector<Ref<ClockBase>> lstClockPan;
  bool isHeld = false;
};

}  // namespace game
