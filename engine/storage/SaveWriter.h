#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/SaveFolder.h"

namespace engine {

/// Writes whole frames to the save on a thread of its own. Frames that queue up behind a slow or
/// failing disk merge into one transaction, so the file always holds the end of some frame.
class SaveWriter {
 public:
  explicit SaveWriter(std::unique_ptr<SaveFolder> folder);
  /// Makes a last attempt at what is still queued.
  ~SaveWriter();

  /// Gives the number of this frame: frames are numbered from 1 in the order submitted.
  uint64_t Submit(PrefChanges frame);
  /// The number of the last frame that is on disk, with all before it.
  uint64_t WrittenThrough() const { return writtenThrough; }
  /// Asks that the last good copy hold the frame `frame` as soon as it is written, rather than at
  /// the copy's next turn.
  void Spare(uint64_t frame);
  /// The number of the last frame that the last good copy holds too, with all before it.
  uint64_t SparedThrough() const { return sparedThrough; }
  /// Waits until all that was submitted has been tried. False if it is still not on disk.
  bool Drain();
  /// Unless frame `frame` is on disk, tries at once what is queued, failing disk or not, and waits
  /// for that try alone. True once the frame is on disk.
  bool TryThrough(uint64_t frame);
  /// For tests: every writer waits up to that long, a random time, before each write.
  static void DelayWrites(std::chrono::milliseconds upTo);
  /// True once for each spell of failures.
  bool TakeFailure() { return failureIsNews.exchange(false); }

 private:
  void WriteUntilStopped();
  bool TryWrite(const PrefChanges& changes);

  std::unique_ptr<SaveFolder> folder;
  std::atomic<bool> failing = false;
  std::atomic<bool> failureIsNews = false;
  std::atomic<uint64_t> writtenThrough = 0;
  std::atomic<uint64_t> sparedThrough = 0;
  std::atomic<uint64_t> spareWanted = 0;

  std::mutex mutex;  ///< Guards the members below.
  std::condition_variable changed;
  PrefChanges queued;
  uint64_t submitted = 0;  ///< The number of the last frame in `queued`.
  bool attemptWanted = false;
  bool writing = false;
  uint64_t attempts = 0;  ///< Finished, written or failed.
  bool stopping = false;
  std::thread thread{&SaveWriter::WriteUntilStopped, this};
};

}  // namespace engine
