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

  CURLM* multi;
  std::vector<std::shared_ptr<Exchange>> running;
  std::atomic<bool> stopping = false;
  std::mutex mutex;  ///< Guards `arrivals`.
  std::vector<std::shared_ptr<Exchange>> arrivals;
  std::condition_variable oneEnded;
  std::thread thread;
};

}  // namespace engine::Http
