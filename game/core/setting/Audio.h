#pragma once

#include "game/core/PrefValue.h"
#include "game/core/RunValue.h"

/// Silencing the game around popups and pauses. None of this changes the player's switches.
namespace game::GameSetting {

// The mixer groups that an `AudioSource` can play in.
inline constexpr char kMusicGroup[] = "MusicVol";
inline constexpr char kSoundGroup[] = "SoundVol";
inline constexpr char kStationGroup[] = "StationVol";

// The player's switches.
inline constexpr PrefValue<bool> kMusicSwitch{"MusicVol", true};
inline constexpr PrefValue<bool> kSoundSwitch{"SoundVol", true};

// The switches as of the last `PlayAllAudio`.
inline bool& isEnableMusic = RunValue(false);
inline bool& isEnableSound = RunValue(false);

/// The cooking stations' sounds.
void StopSoundClock();
/// Silences the music and the stations, but not the buttons.
void StopAllAudio();
/// Brings back whatever the player has switched on.
void PlayAllAudio();

}  // namespace game::GameSetting
