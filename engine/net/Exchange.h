#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <fstream>

#include "engine/net/Http.h"

namespace engine::Http {

/// What to ask for.
struct Order {
  std::string url;
  Options options;
  bool headOnly = false;
  std::string method;  ///< Another than the usual, such as "DELETE".
  std::optional<std::string> form;
  std::filesystem::path file;  ///< Empty to keep the body in memory.
};

/// One request and its answer on the wire. Until it has ended, the main thread may touch only the
/// atomic members.
class Exchange {
 public:
  explicit Exchange(Order order) : order{std::move(order)} {}
  ~Exchange();

  /// On the transfer thread. `Begin` gives null if the exchange has failed already.
  CURL* Begin();
  CURL* Handle() const { return curl; }
  /// Called now and then, it judges the progress since the last call that found enough.
  bool HasStalled();
  void End(CURLcode code);
  void Fail(std::string reason);

  /// On the main thread, once ended. Puts a downloaded file in its place.
  Response TakeResponse();

  std::atomic<uint64_t> received = 0;
  std::atomic<uint64_t> expected = 0;
  std::atomic<bool> abandoned = false;
  std::atomic<bool> ended = false;

 private:
  using Clock = std::chrono::steady_clock;

  void SetRequest();
  void SetRoute();
  bool OpenDraft();
  size_t OnHeader(std::string_view line);
  size_t OnBody(std::string_view bytes);
  template <size_t (Exchange::*kHandler)(std::string_view)>
  static size_t Forward(char* bytes, size_t, size_t count, void* self);

  Order order;
  Response response;
  CURL* curl = nullptr;
  curl_slist* headerList = nullptr;
  std::filesystem::path draftFile;
  std::ofstream draft;
  /// Since the start of the stretch of time over which progress is judged.
  Clock::time_point stretchStart;
  uint64_t receivedBefore = 0;
};

}  // namespace engine::Http
