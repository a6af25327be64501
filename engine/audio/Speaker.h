#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

/// The sound device. Effects are decoded once and kept. Music is decoded as it plays, on the
/// device's thread, one piece at a time. Until it is open, every call does nothing.
class Speaker {
 public:
  /// Names one playing. One that has ended or lost its channel is ignored, as is 0.
  using Ticket = uint64_t;

  Speaker();
  ~Speaker();

  bool Open();
  /// Picks the sound layer to try, on the game's thread: SDL's settings are not guarded.
  static void ChooseDriver();
  /// Opens the device on any thread, and gives why it could not, or an empty text. Where there is
  /// no sound card to be found, trying takes up to a tenth of a second.
  static std::string OpenDevice();
  /// The same, for a thread of its own that ends after it: SDL's own data for the thread, which it
  /// frees only for threads that it started, goes with it.
  static std::string OpenDeviceAndLeave();
  /// After `OpenDevice` succeeded.
  void UseOpenedDevice();
  bool IsOpen() const { return open; }
  Ticket Play(const AudioClipPtr& clip, bool loop, float gain);
  void SetGain(Ticket ticket, float gain);
  void SetPaused(Ticket ticket, bool paused);
  void Stop(Ticket ticket);

 private:
  static constexpr int kEffectChannels = 32;
  static constexpr int kMusicChannel = kEffectChannels;
  struct Stream;

  std::optional<int> ChannelOf(Ticket ticket) const;
  Ticket PlayEffect(const AudioClipPtr& clip, bool loop, float gain);
  Ticket PlayMusic(const AudioClipPtr& clip, bool loop, float gain);

  bool open = false;
  Ticket lastTicket = 0;
  std::array<Ticket, kEffectChannels + 1> tickets{};
  std::map<AudioClipPtr, Mix_Chunk*> decoded;
  std::unique_ptr<Stream> stream;
};

}  // namespace engine
