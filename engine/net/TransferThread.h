#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/Exchange.h"

namespace engine::Http {

/// Runs all exchanges side by side, so that their speed does not depend on the frame rate.
class TransferThread {
 public:
  TransferThread();
  ~TransferThread();

  void Add(std::shared_ptr<Exchange> exchange);
  /// Makes the thread look at once for exchanges that were abandoned.
  void Wake();
  void WaitFor(const Exchange& exchange);

 private:
  void Work();
  void BeginArrivals();
  void EndFinished();
  void DropHopeless();
  void Release(std::shared_ptr<Exchange> exchange);
  void RefuseAll(std::string why);
  /// Ends it with `refusal`; the caller holds `mutex`.
  void Refuse(Exchange& exchange);

  std::atomic<CURLM*> multi = nullptr;  ///< Made on the thread, once libcurl is open.
  std::vector<std::shared_ptr<Exchange>> running;
  std::atomic<bool> stopping = false;
  std::mutex mutex;  ///< Guards `arrivals` and `refusal`.
  std::vector<std::shared_ptr<Exchange>> arrivals;
  std::string refusal;  ///< Why no exchange can run: libcurl could not be opened.
  std::condition_variable oneEnded;
  std::thread thread;
};

}  // namespace engine::Http
