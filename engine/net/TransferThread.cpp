#include "engine/net/TransferThread.h"

#include <algorithm>

namespace engine::Http {
namespace {

constexpr int kStallCheckMilliseconds = 50;
constexpr int kIdleMilliseconds = 60'000;

}  // namespace

TransferThread::TransferThread() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = curl_multi_init();
  thread = std::thread{&TransferThread::Work, this};
}

TransferThread::~TransferThread() {
  stopping = true;
  Wake();
  thread.join();
  while (!running.empty()) Release(running.back());
  curl_multi_cleanup(multi);
}

void TransferThread::Add(std::shared_ptr<Exchange> exchange) {
  const std::scoped_lock lock{mutex};
  arrivals.push_back(std::move(exchange));
  Wake();
}

void TransferThread::Wake() { curl_multi_wakeup(multi); }

void TransferThread::WaitFor(const Exchange& exchange) {
  std::unique_lock lock{mutex};
  oneEnded.wait(lock, [&] { return exchange.ended.load(); });
}

void TransferThread::Work() {
  while (!stopping) {
    BeginArrivals();
    int unfinished = 0;
    curl_multi_perform(multi, &unfinished);
    EndFinished();
    DropHopeless();
    const int wait = running.empty() ? kIdleMilliseconds : kStallCheckMilliseconds;
    curl_multi_poll(multi, nullptr, 0, wait, nullptr);
  }
}

void TransferThread::BeginArrivals() {
  std::unique_lock lock{mutex};
  const auto arrived = std::exchange(arrivals, {});
  lock.unlock();
  for (const auto& exchange : arrived) {
    running.push_back(exchange);
    CURL* handle = exchange->abandoned ? nullptr : exchange->Begin();
    if (handle) {
      curl_multi_add_handle(multi, handle);
    } else {
      Release(exchange);
    }
  }
}

void TransferThread::EndFinished() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    const auto exchange = *std::ranges::find(running, message->easy_handle, &Exchange::Handle);
    exchange->End(message->data.result);
    Release(exchange);
  }
}

void TransferThread::DropHopeless() {
  for (const auto& exchange : std::vector{running}) {
    if (!exchange->abandoned && !exchange->HasStalled()) continue;
    exchange->Fail("The transfer stalled");
    Release(exchange);
  }
}

void TransferThread::Release(std::shared_ptr<Exchange> exchange) {
  if (exchange->Handle()) curl_multi_remove_handle(multi, exchange->Handle());
  std::erase(running, exchange);
  const std::scoped_lock lock{mutex};
  exchange->ended = true;
  oneEnded.notify_all();
}

}  // namespace engine::Http
