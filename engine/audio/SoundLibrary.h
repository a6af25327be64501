#pragma once

#include <SDL_mixer.h>

namespace engine {

/// The functions of SDL_mixer that the speaker uses. SDL_mixer brings in its decoders, a
/// synthesiser and their sound libraries, some forty in all, so the speaker opens it with the
/// device, after the first picture, rather than the loader at start.
struct SoundLibrary {
  SoundLibrary();

  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_GroupAvailable) GroupAvailable;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
};

/// Opened at the first call. Throws `std::runtime_error` if SDL_mixer is missing.
const SoundLibrary& Mix();

}  // namespace engine
