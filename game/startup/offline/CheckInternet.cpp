/*
 * Sends a request and drives the network itself until the answer is there, so the calling thread
 * does nothing else meanwhile.
 */
#include "game/startup/offline/CheckInternet.h"

#include <thread>

namespace game::CheckInternet {

using namespace engine;

std::optional<Http::Response> Probe(const std::string& url, float timeout) {
  const Http::Request request = Http::Get(url, {.timeout = timeout});
  while (!request.IsDone()) {
    std::this_thread::sleep_for(std::chrono::milliseconds{2});
    // The loop pumps by itself because it keeps its caller from doing so.
    Http::Pump();
  }
  const Http::Response& response = request.Result();
  if (response.status < 200 || response.status >= 299) return std::nullopt;
  return response;
}

std::string GetHtmlFromUri(const std::string& resource) {
  constexpr size_t kLength = 80;
  std::optional<Http::Response> response = Probe(resource);
  if (!response || !response->Ok()) return {};
  // Even an empty page becomes 80 zero bytes, so IsConnected counts it as an answer.
  response->body.resize(kLength);
  return response->body;
}

}  // namespace game::CheckInternet
