/*
 * Drives exchanges through one libcurl multi handle on a thread of its own. Callers queue work in
 * `arrivals` under `mutex` and wake the thread, which begins it, lets libcurl transfer, then ends
 * what has finished, stalled or been abandoned. `running` has no lock: only the thread touches it,
 * or the destructor after the join. Each ending sets `ended` under `mutex`, so WaitFor cannot miss
 * it.
 */
#include "engine/net/TransferThread.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/net/Curl.h"

namespace engine::Http {
namespace {

constexpr int kStallCheckMilliseconds = 50;
constexpr int kIdleMilliseconds = 60'000;

}  // namespace

TransferThread::TransferThread() : thread{&TransferThread::Work, this} {}

TransferThread::~TransferThread() {
  // Set before the wake, or the thread could wake, see it unset and sleep again for up to a
  // minute.
  stopping = true;
  Wake();
  thread.join();
  while (!running.empty()) Release(running.back());
  if (multi) Curl().multi_cleanup(multi);
}

void TransferThread::Add(std::shared_ptr<Exchange> exchange) {
  const std::scoped_lock lock{mutex};
  // After a failed start no thread is left to serve the queue, so the caller's thread refuses.
  if (!refusal.empty()) return Refuse(*exchange);
  arrivals.push_back(std::move(exchange));
  Wake();
}

/// Until libcurl is open there is nothing to wake: the thread looks at what has arrived first.
void TransferThread::Wake() {
  if (CURLM* waiting = multi) Curl().multi_wakeup(waiting);
}

void TransferThread::WaitFor(const Exchange& exchange) {
  std::unique_lock lock{mutex};
  oneEnded.wait(lock, [&] { return exchange.ended.load(); });
}

/// Opens libcurl here rather than in the caller, which may be building the first picture.
void TransferThread::Work() {
  try {
    multi = Curl().multi_init();
  } catch (const std::runtime_error& error) {
    return RefuseAll(error.what());
  }
  while (!stopping) {
    BeginArrivals();
    int unfinished = 0;
    Curl().multi_perform(multi, &unfinished);
    EndFinished();
    DropHopeless();
    const int wait = running.empty() ? kIdleMilliseconds : kStallCheckMilliseconds;
    // A wake that falls between two polls is not lost: libcurl makes the next poll return at once.
    Curl().multi_poll(multi, nullptr, 0, wait, nullptr);
  }
}

/// Without libcurl the game plays as it does offline.
void TransferThread::RefuseAll(std::string why) {
  Log::Warning("Playing offline: {}", why);
  const std::scoped_lock lock{mutex};
  refusal = std::move(why);
  for (const auto& exchange : std::exchange(arrivals, {})) Refuse(*exchange);
}

void TransferThread::Refuse(Exchange& exchange) {
  exchange.Fail(refusal);
  exchange.ended = true;
  oneEnded.notify_all();
}

void TransferThread::BeginArrivals() {
  std::unique_lock lock{mutex};
  const auto arrived = std::exchange(arrivals, {});
  // Release locks `mutex` itself, so it must be free before the loop.
  lock.unlock();
  for (const auto& exchange : arrived) {
    running.push_back(exchange);
    CURL* handle = exchange->abandoned ? nullptr : exchange->Begin();
    if (handle) {
      Curl().multi_add_handle(multi, handle);
    } else {
      Release(exchange);
    }
  }
}

void TransferThread::EndFinished() {
  int left = 0;
  while (const CURLMsg* message = Curl().multi_info_read(multi, &left)) {
    const auto exchange = *std::ranges::find(running, message->easy_handle, &Exchange::Handle);
    // The result is read before Release, since removing the handle invalidates the message.
    exchange->End(message->data.result);
    Release(exchange);
  }
}

void TransferThread::DropHopeless() {
  // Walks a copy, because Release erases from `running`.
  for (const auto& exchange : std::vector{running}) {
    if (!exchange->abandoned && !exchange->HasStalled()) continue;
    exchange->Fail("The transfer stalled");
    Release(exchange);
  }
}

// Takes its own reference: one into `running` would dangle after the erase.
void TransferThread::Release(std::shared_ptr<Exchange> exchange) {
  if (exchange->Handle()) Curl().multi_remove_handle(multi, exchange->Handle());
  std::erase(running, exchange);
  const std::scoped_lock lock{mutex};
  exchange->ended = true;
  oneEnded.notify_all();
}

}  // namespace engine::Http
