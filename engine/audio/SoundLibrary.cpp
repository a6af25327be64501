/*
 * Finds the SDL_mixer functions by name at run time, so the program can start without that
 * library. `Mix` builds the table on first use, and building it loads the library.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace engine {
namespace {

const SharedLibrary& Library() {
  static const SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  return library;
}

}  // namespace

// Each member takes the function of its own name.
#define MELLOWBROOK_MIX(name) \
  name { Library().Find<decltype(Mix_##name)>("Mix_" #name) }

// `decltype` takes the type from the header without calling the function: `Volume` is looked up as
// "Mix_Volume" with the type of `Mix_Volume`.
SoundLibrary::SoundLibrary()
    : MELLOWBROOK_MIX(OpenAudioDevice),
      MELLOWBROOK_MIX(AllocateChannels),
      MELLOWBROOK_MIX(CloseAudio),
      MELLOWBROOK_MIX(LoadWAV_RW),
      MELLOWBROOK_MIX(FreeChunk),
      MELLOWBROOK_MIX(LoadMUS_RW),
      MELLOWBROOK_MIX(FreeMusic),
      MELLOWBROOK_MIX(GroupAvailable),
      MELLOWBROOK_MIX(Volume),
      MELLOWBROOK_MIX(PlayChannel),
      MELLOWBROOK_MIX(Pause),
      MELLOWBROOK_MIX(Resume),
      MELLOWBROOK_MIX(HaltChannel),
      MELLOWBROOK_MIX(VolumeMusic),
      MELLOWBROOK_MIX(PlayMusic),
      MELLOWBROOK_MIX(PauseMusic),
      MELLOWBROOK_MIX(ResumeMusic),
      MELLOWBROOK_MIX(HaltMusic) {}

#undef MELLOWBROOK_MIX

const SoundLibrary& Mix() {
  // Threads that arrive together wait for one construction. If it throws, the next call tries
  // again.
  static const SoundLibrary mix;
  return mix;
}

}  // namespace engine
