#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

/// What plays, and for how long, is kept on the frame clock, so the game behaves the same with and
/// without a sound device.
namespace engine::Audio {

/// The bottom of a mixer's range.
inline constexpr float kSilentDecibels = -80;

/// "Sounds/Magic", or "res2/name" from an open bundle. A missing clip is a problem, and null.
AudioClipPtr Clip(std::string_view path);

/// The level of all sources whose `group` is that name. 0 dB until set.
void SetMixerVolume(std::string_view group, float decibels);
float MixerVolume(std::string_view group);
/// From 0 to 1, over everything.
void SetListenerVolume(float volume);
float ListenerVolume();

/// False, with a line in the log, if there is no device; the game then runs in silence. Sounds
/// started before it are heard from then on, so it can wait until the first picture is up.
bool OpenDevice();
/// The same, with the sound library loaded on another thread, so that no frame waits for it: the
/// device opens at the first `Advance` after.
void OpenDeviceSoon();
/// Moves playback on and applies changes of volume. `App` calls it every frame.
void Advance(float realSeconds);

/// For tests and tools: the paths of the latest clips started, heard or not, oldest first.
const std::vector<std::string>& Played();
void ForgetPlayed();
/// For tests and tools: the paths of the clips that can be heard now.
std::vector<std::string> Audible();

}  // namespace engine::Audio
