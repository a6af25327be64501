/*
 * Turns the starts and stops of several cooking clocks into one shared machine sound.
 * CheckPlaySound records each clock once, plays the opening clip and starts a routine that brings
 * in the source's own clip and the working clip; CheckStopSound silences the source once no
 * recorded clock cooks. Update pauses and resumes the source along with the kitchen.
 */
#include "game/stations/sounds/ManageSoundPan.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "game/core/setting/LevelState.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/stations/looks/ItemSpine.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(ManageSoundPan);

void ManageSoundPan::Describe(Attributes& attributes) {
  attributes.Add("begin", begin).Add("working", working).Add("end", end).Add("burnt", burnt);
}

void ManageSoundPan::PlayOneShotOf(AudioClipPtr clip) { AudioManage::PlayOneShot(std::move(clip)); }

void ManageSoundPan::CheckPlaySound(ClockBase& clock, PlayBegin playBegin) {
  if (std::ranges::count(lstClockPan, Ref{&clock}) == 0) lstClockPan.emplace_back(clock);
  if (animCook) animCook->SetWorking(true);
  if (begin) playBegin(begin);
  // Fast cooking is over before the opening sound is.
  if (!begin || !GameSetting::isUsingFaskcook) StartRoutine(PlayAudio(begin ? begin->Length() : 0));
}

Routine ManageSoundPan::PlayAudio(float time) {
  if (time > 0) co_await Seconds(time);
  AudioSource& audioSource = GetNode().Require<AudioSource>();
  if (audioSource.clip && !audioSource.IsPlaying()) audioSource.Play();
  if (working) audioSource.PlayOneShot(working);
  // Cleared so that a source started while the kitchen is held differs from the held state, and
  // the next Update pauses it.
  isHeld = false;
}

void ManageSoundPan::CheckStopSound() {
  if (end) AudioManage::PlayOneShot(end);
  if (std::ranges::none_of(lstClockPan, [](const auto& clock) { return clock->IsCooking(); })) {
    StopAudio();
  }
}

void ManageSoundPan::PlayBurnedSound() {
  if (burnt) AudioManage::PlayOneShot(burnt);
}

void ManageSoundPan::StopAudio() {
  // Also drops a PlayAudio still waiting out the opening clip, which would otherwise start the
  // source after the stop.
  StopAllRoutines();
  GetNode().Require<AudioSource>().Stop();
  if (animCook) animCook->SetWorking(false);
}

void ManageSoundPan::Update() {
  if (isHeld == ClockBase::IsKitchenHeld()) return;
  isHeld = !isHeld;
  AudioSource& audioSource = GetNode().Require<AudioSource>();
  isHeld ? audioSource.Pause() : audioSource.UnPause();
}

}  // namespace game
