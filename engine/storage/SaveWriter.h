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

  void Submit(PrefChanges frame);
  /// Waits until all that was submitted has been tried. False if it is still not on disk.
  bool Drain();
  /// True once for each spell of failures.
  bool TakeFailure() { return failureIsNews.exchange(false); }

 private:
  void WriteUntilStopped();
  bool TryWrite(const PrefChanges& changes);

  std::unique_ptr<SaveFolder> folder;
  std::atomic<bool> failing = false;
  std::atomic<bool> failureIsNews = false;

  std::mutex mutex;  ///< Guards the members below.
  std::condition_variable changed;
  PrefChanges queued;
  bool attemptWanted = false;
  bool writing = false;
  bool stopping = false;
  std::thread thread{&SaveWriter::WriteUntilStopped, this};
};

}  // namespace engine
