#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Requests over http and https, with certificates checked and no cookies kept. Transfers run on a
/// thread of their own, but a request changes only inside `Pump`, never inside the call that sent
/// it.
namespace engine::Http {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Options {
  float timeout = 0;  ///< Seconds for the whole request; 0 for no limit.
  /// A transfer fails when in this many seconds less than `leastBytesPerSecond` arrives on average,
  /// unless what is left to come is less. So a host that sends a byte now and then fails as well
  /// as one that falls silent. 0 for no limit.
  float stallTimeout = 20;
  uint64_t leastBytesPerSecond = 4 << 10;
  Fields headers;
  uint64_t mostBytes = 256 << 20;  ///< A longer body fails the request.
};

struct Response {
  int status = 0;     ///< 0 if no answer came.
  std::string error;  ///< Why it failed, an error status included. Never holds the address.
  std::string body;   ///< Empty for a download.
  Fields headers;     ///< The names are in lower case.
  std::optional<uint64_t> contentLength;

  bool Ok() const { return error.empty(); }
  /// Empty if there is none.
  std::string Header(std::string_view lowerCaseName) const;
};

using Callback = std::function<void(const Response&)>;

struct Transfer;

/// A handle to poll. Copies share the request, and dropping them all does not cancel it.
class Request {
 public:
  /// No request: done, and failed.
  Request() = default;
  explicit Request(std::shared_ptr<Transfer> transfer) : transfer{std::move(transfer)} {}

  bool IsDone() const;
  /// From 0 to 1; stays 0 while the length is unknown.
  float Progress() const;
  uint64_t BytesReceived() const;
  /// A failure until the request is done.
  const Response& Result() const;
  /// The request is done and failed at once, and its callback never runs.
  void Cancel();

 private:
  std::shared_ptr<Transfer> transfer;
};

Request Get(std::string url, Options options = {}, Callback done = {});
Request Head(std::string url, Options options = {}, Callback done = {});
Request Delete(std::string url, Options options = {}, Callback done = {});
/// Sends the fields as a URL-encoded form.
Request Post(std::string url, const Fields& form, Options options = {}, Callback done = {});
/// `file` is replaced only once the whole body has arrived.
Request Download(std::string url, std::filesystem::path file, Options options = {},
                 Callback done = {});

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// Whether this is an http or https address.
bool IsWebAddress(std::string_view url);

/// Updates progress and delivers what has ended, oldest first. `App` calls it every frame.
void Pump();
/// Whether a transfer is in flight.
bool IsBusy();
/// Blocks until none is, so that the next `Pump` delivers them all.
void WaitWhileBusy();

/// While offline every request fails, those in flight too.
void SetOnline(bool online);
bool IsOnline();

/// While held, requests wait to go out, and go when it ends, in the order sent.
void Hold(bool held);

}  // namespace engine::Http
