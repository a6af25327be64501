/*
 * Callers merge their changes into a queue under a mutex, and one worker takes the whole queue,
 * writes it with the mutex released and then publishes how far it got. A batch that fails goes
 * back beneath whatever was queued meanwhile. The same condition variable wakes the worker for a
 * request and the callers when an attempt ends.
 */
#include "engine/storage/SaveWriter.h"

#include <random>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval{2};
std::atomic<int64_t> writeDelayMs = 0;

void WaitAsASlowDiskWould() {
  thread_local std::minstd_rand random{std::random_device{}()};
  const int64_t upTo = writeDelayMs;
  if (upTo > 0) std::this_thread::sleep_for(std::chrono::milliseconds{random() % (upTo + 1)});
}

}  // namespace

void SaveWriter::DelayWrites(std::chrono::milliseconds upTo) { writeDelayMs = upTo.count(); }

SaveWriter::SaveWriter(std::unique_ptr<SaveFolder> folder) : folder{std::move(folder)} {}

SaveWriter::~SaveWriter() {
  Drain();
  {
    const std::scoped_lock lock{mutex};
    stopping = true;
  }
  changed.notify_all();
  thread.join();
}

void SaveWriter::Spare(uint64_t frame) {
  const std::scoped_lock lock{mutex};
  if (frame <= spareWanted) return;
  spareWanted = frame;
  attemptWanted = true;
  changed.notify_all();
}

uint64_t SaveWriter::Submit(PrefChanges frame) {
  const std::scoped_lock lock{mutex};
  frame.merge(queued);  // Where both have a key, the newer value stays.
  queued = std::move(frame);
  // While the disk fails, new frames wait for the worker's timed retry instead of each starting an
  // attempt.
  if (!failing) attemptWanted = true;
  changed.notify_all();
  return ++submitted;
}

bool SaveWriter::Drain() {
  std::unique_lock lock{mutex};
  attemptWanted = true;
  changed.notify_all();
  changed.wait(lock, [&] { return !attemptWanted && !writing; });
  return queued.empty();
}

// With 5 attempts finished and one running, it waits for the 7th, as the 6th may lack the frame;
// with none running, for the 6th.
bool SaveWriter::TryThrough(uint64_t frame) {
  std::unique_lock lock{mutex};
  // A try under way may have taken its changes before the frame came.
  const uint64_t tried = attempts + (writing ? 2 : 1);
  if (writtenThrough < frame) {
    attemptWanted = true;
    changed.notify_all();
  }
  changed.wait(lock, [&] { return writtenThrough >= frame || attempts >= tried; });
  return writtenThrough >= frame;
}

void SaveWriter::WriteUntilStopped() {
  std::unique_lock lock{mutex};
  while (!stopping) {
    changed.wait_for(lock, kRetryInterval, [&] { return attemptWanted || stopping; });
    PrefChanges changes = std::exchange(queued, {});
    // Read under the same lock as the queue, so frames submitted during the write are not counted
    // as written.
    const uint64_t through = submitted;
    attemptWanted = false;
    writing = true;
    lock.unlock();
    const bool written = changes.empty() || TryWrite(changes);
    if (written) {
      // The copy also comes up on its own turn, after a write.
      const bool isAsked = spareWanted > sparedThrough && through >= spareWanted;
      // Unasked, it only notes a copy that is already current and does not refresh one.
      if (isAsked ? folder->BringGoodCopyUp() : folder->GoodCopyIsCurrent()) {
        sparedThrough = through;
      }
    }
    lock.lock();
    if (written) writtenThrough = through;
    // Merging keeps the keys already queued, so a failed older value does not replace one
    // submitted during the attempt.
    if (!written) queued.merge(changes);
    writing = false;
    ++attempts;
    changed.notify_all();
  }
}

bool SaveWriter::TryWrite(const PrefChanges& changes) {
  WaitAsASlowDiskWould();
  try {
    folder->Write(changes);
    failing = false;
  } catch (const std::exception& error) {
    if (!failing.exchange(true)) {
      Log::Error("The game could not be saved; the last good save stands: {}", error.what());
      failureIsNews = true;
    }
  }
  return !failing;
}

}  // namespace engine
