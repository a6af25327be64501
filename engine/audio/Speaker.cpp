/*
 * Plays clips through SDL_mixer, short ones as decoded effects on 32 channels and longer ones as a
 * single music stream. Each playing gets a new ticket, stored in the slot of its channel, and
 * later calls look the ticket up to find the channel. A newer playing overwrites the slot, so an
 * old ticket cannot touch it. Opening has three steps, which can be split between threads: choose
 * the driver, open the device, then mark it as open.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>

#include <fstream>
#include <string>

#include "engine/audio/SoundLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Problems.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr float kShortestMusic = 15;
constexpr int kForever = -1;

// A gain above 1 is cut to full volume; 0.5 gives 64 of SDL_mixer's 128 steps.
int Level(float gain) { return std::lround(Clamp01(gain) * MIX_MAX_VOLUME); }

// The reader borrows the clip's bytes, so the clip must live as long as anything reads from it.
SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Ogg().data(), clip.Ogg().size());
}

Speaker::Ticket CannotDecode(const AudioClip& clip) {
  Problem("Sound \"{}\" cannot be decoded: {}", clip.Path(), SDL_GetError());
  return 0;
}

/// The sound library asks the sound servers first and then the cards themselves, and the card
/// layer prints a page of errors to the terminal when there is none.
bool HasSoundCard() {
  // A file that cannot be read counts as no card.
  std::ifstream cards{"/proc/asound/cards"};
  std::string first;
  return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

void SkipMissingCards() {
  if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || HasSoundCard()) return;  // The player's choice stands.
  // Naming only the sound servers keeps SDL from trying the card layer.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
}

}  // namespace

struct Speaker::Stream {
  explicit Stream(AudioClipPtr from)
      : clip{from}, music{Mix().LoadMUS_RW(Reader(*from), SDL_TRUE)} {}
  // The music is freed here, before the members go, so its bytes outlive it. `SDL_TRUE` at loading
  // made it the owner of the reader.
  ~Stream() { Mix().FreeMusic(music); }

  AudioClipPtr clip;  ///< Keeps alive the bytes that the device is reading.
  Mix_Music* music;
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
  // Without this return, `Mix` could load the library just to close nothing. Music and chunks are
  // freed while the device is still open.
  if (!open) return;
  stream.reset();
  for (const auto& [clip, chunk] : decoded) Mix().FreeChunk(chunk);
  Mix().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Open() {
  if (open) return true;
  ChooseDriver();
  const std::string missing = OpenDevice();
  if (!missing.empty()) Log::Warning("Playing without sound: {}", missing);
  return open = missing.empty();
}

void Speaker::ChooseDriver() { SkipMissingCards(); }

std::string Speaker::OpenDevice() {
  try {
    // Loading the library here turns its absence into a text, before any other call needs it.
    Mix();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No format changes allowed: resampling each pass of a loop anew would leave a seam.
  if (hasDriver &&
      Mix().OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    Mix().AllocateChannels(kEffectChannels);
    return {};
  }
  // The text is copied before the shutdown below can change SDL's error. A started audio system is
  // shut down again, as SDL counts the starts.
  std::string missing = SDL_GetError();
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return missing.empty() ? "no sound device" : missing;
}

std::string Speaker::OpenDeviceAndLeave() {
  std::string missing = OpenDevice();
  // SDL's error text belongs to the thread, so the cleanup comes after it was copied.
  SDL_TLSCleanup();
  return missing;
}

void Speaker::UseOpenedDevice() { open = true; }

Speaker::Ticket Speaker::Play(const AudioClipPtr& clip, bool loop, float gain) {
  if (!open) return 0;
  return clip->Length() < kShortestMusic ? PlayEffect(clip, loop, gain)
                                         : PlayMusic(clip, loop, gain);
}

Speaker::Ticket Speaker::PlayEffect(const AudioClipPtr& clip, bool loop, float gain) {
  // A reference into the map, so the decoded chunk is kept for the next playing. A failed one
  // stays null and is tried again.
  Mix_Chunk*& chunk = decoded[clip];
  if (!chunk) chunk = Mix().LoadWAV_RW(Reader(*clip), SDL_TRUE);
  if (!chunk) return CannotDecode(*clip);
  const int channel = Mix().GroupAvailable(-1);
  if (channel < 0) return 0;  // In such a din nobody misses one more.
  // The volume is set first, or the sound could begin at the level of the channel's last user.
  Mix().Volume(channel, Level(gain));
  // Channels count repeats, so 0 plays once; music counts whole plays, so `PlayMusic` passes 1.
  Mix().PlayChannel(channel, chunk, loop ? kForever : 0);
  return tickets[channel] = ++lastTicket;
}

Speaker::Ticket Speaker::PlayMusic(const AudioClipPtr& clip, bool loop, float gain) {
  Stop(tickets[kMusicChannel]);
  // The new stream is built before the old one is freed, by which time the old music has been
  // halted.
  stream = std::make_unique<Stream>(clip);
  if (!stream->music) return CannotDecode(*clip);
  Mix().VolumeMusic(Level(gain));
  Mix().PlayMusic(stream->music, loop ? kForever : 1);
  return tickets[kMusicChannel] = ++lastTicket;
}

void Speaker::SetGain(Ticket ticket, float gain) {
  // Channel 0 is a valid effect channel: the tests below ask whether there is a channel, not
  // whether it is zero.
  const auto channel = ChannelOf(ticket);
  if (channel == kMusicChannel) {
    // Setting it waits for the device's thread; asking does not.
    if (Mix().VolumeMusic(-1) != Level(gain)) Mix().VolumeMusic(Level(gain));
  } else if (channel) {
    Mix().Volume(*channel, Level(gain));
  }
}

void Speaker::SetPaused(Ticket ticket, bool paused) {
  const auto channel = ChannelOf(ticket);
  if (channel == kMusicChannel) {
    paused ? Mix().PauseMusic() : Mix().ResumeMusic();
  } else if (channel) {
    paused ? Mix().Pause(*channel) : Mix().Resume(*channel);
  }
}

void Speaker::Stop(Ticket ticket) {
  const auto channel = ChannelOf(ticket);
  if (!channel) return;
  channel == kMusicChannel ? Mix().HaltMusic() : Mix().HaltChannel(*channel);
  tickets[*channel] = 0;
}

std::optional<int> Speaker::ChannelOf(Ticket ticket) const {
  const auto found = std::ranges::find(tickets, ticket);
  // Unused slots hold 0, so a search for ticket 0 would find one of them.
  if (ticket == 0 || found == tickets.end()) return std::nullopt;
  return found - tickets.begin();
}

}  // namespace engine
