#include "engine/storage/SaveWriter.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval{2};

}  // namespace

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

void SaveWriter::Submit(PrefChanges frame) {
  const std::scoped_lock lock{mutex};
  frame.merge(queued);  // Where both have a key, the newer value stays.
  queued = std::move(frame);
  if (!failing) attemptWanted = true;
  changed.notify_all();
}

bool SaveWriter::Drain() {
  std::unique_lock lock{mutex};
  attemptWanted = true;
  changed.notify_all();
  changed.wait(lock, [&] { return !attemptWanted && !writing; });
  return queued.empty();
}

void SaveWriter::WriteUntilStopped() {
  std::unique_lock lock{mutex};
  while (!stopping) {
    changed.wait_for(lock, kRetryInterval, [&] { return attemptWanted || stopping; });
    PrefChanges changes = std::exchange(queued, {});
    attemptWanted = false;
    writing = true;
    lock.unlock();
    const bool written = changes.empty() || TryWrite(changes);
    lock.lock();
    if (!written) queued.merge(changes);
    writing = false;
    changed.notify_all();
  }
}

bool SaveWriter::TryWrite(const PrefChanges& changes) {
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
