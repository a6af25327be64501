/*
 * Carries one request through libcurl and gathers its answer in memory or in a draft file. `Begin`
 * sets up the handle, libcurl then calls `OnHeader` and `OnBody` as data arrives, and `End`
 * settles status and error. `TakeResponse` comes last: it moves a finished draft to its place and
 * hands the answer over. `response.error` is the shared sign of failure: while it is set, body
 * data is refused and the draft is not renamed, so the destructor removes it.
 */
#include "engine/net/Exchange.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Parse.h"
#include "engine/base/Unicode.h"
#include "engine/net/Curl.h"
#include "engine/storage/Files.h"

namespace engine::Http {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kCannotWrite = "The download cannot be written";

// Needs a "://" in `url`, which `Send` has checked with `IsWebAddress`. An authority of
// "localhost:8080" is compared as "localhost".
bool IsLoopback(std::string_view url) {
  const std::string_view rest = url.substr(url.find("://") + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::string_view host = authority.substr(0, authority.rfind(':'));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

// The handle goes before the header list, which libcurl does not copy. A draft that was renamed is
// no longer there, and the error of removing it is ignored.
Exchange::~Exchange() {
  // Both are set only once libcurl is open.
  if (curl) Curl().easy_cleanup(curl);
  if (headerList) Curl().slist_free_all(headerList);
  std::error_code ignored;
  if (!draftFile.empty()) remove(draftFile, ignored);
}

// Turns libcurl's C callback into a member call. The unnamed argument is the item size, which
// libcurl passes as 1, so `count` is the length in bytes.
template <size_t (Exchange::*kHandler)(std::string_view)>
size_t Exchange::Forward(char* bytes, size_t, size_t count, void* self) {
  return (static_cast<Exchange*>(self)->*kHandler)({bytes, count});
}

CURL* Exchange::Begin() {
  if (!order.file.empty() && !OpenDraft()) {
    Fail(kCannotWrite);
    return nullptr;
  }
  curl = Curl().easy_init();
  SetRequest();
  SetRoute();
  Curl().easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Forward<&Exchange::OnHeader>);
  Curl().easy_setopt(curl, CURLOPT_HEADERDATA, this);
  Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Forward<&Exchange::OnBody>);
  Curl().easy_setopt(curl, CURLOPT_WRITEDATA, this);
  stretchStart = Clock::now();
  return curl;
}

void Exchange::SetRequest() {
  Curl().easy_setopt(curl, CURLOPT_URL, order.url.c_str());
  if (order.headOnly) Curl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (!order.method.empty()) Curl().easy_setopt(curl, CURLOPT_CUSTOMREQUEST, order.method.c_str());
  // libcurl does not copy the form, so `order` must keep it as long as the handle is in use. An
  // empty form still makes the request a POST.
  if (order.form) Curl().easy_setopt(curl, CURLOPT_POSTFIELDS, order.form->c_str());
  for (const auto& [name, value] : order.options.headers) {
    std::string line = name + ": " + value;
    std::erase_if(line,
                  [](char c) { return c == '\r' || c == '\n'; });  // Would start a new header.
    headerList = Curl().slist_append(headerList, line.c_str());
  }
  Curl().easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
}

void Exchange::SetRoute() {
  const bool secure = Unicode::ToLower(order.url).starts_with("https:");
  // The limit holds for redirects too, so an https request cannot be led on to plain http.
  Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
  Curl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(order.options.timeout * 1000));
  // The system's proxy could not reach a host that runs inside the game.
  if (IsLoopback(order.url)) Curl().easy_setopt(curl, CURLOPT_PROXY, "");
}

// The counter keeps two downloads to one file apart, as in "map.bin.0" and "map.bin.1", with the
// ending after it. The draft lies beside its target, so the rename stays within one directory.
bool Exchange::OpenDraft() {
  static std::atomic<unsigned> drafts = 0;
  draftFile = fmt::format("{}.{}{}", order.file.string(), drafts++, Files::kUnfinished);
  std::error_code ignored;
  create_directories(draftFile.parent_path(), ignored);
  draft.open(draftFile, std::ios::binary);
  return draft.is_open();
}

size_t Exchange::OnHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) {  // After a redirect, only the last answer counts.
    response = {};
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    const std::string name = Unicode::ToLower(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    response.headers.emplace_back(name, value);
    uint64_t length = 0;
    if (name == "content-length" &&
        std::from_chars(value.begin(), value.end(), length).ec == std::errc{}) {
      response.contentLength = length;
    }
  }
  // 0 until the answer gives a length, which `HasStalled` and `Progress` take as unknown.
  expected = response.contentLength.value_or(0);
  return line.size();
}

size_t Exchange::OnBody(std::string_view bytes) {
  received += bytes.size();
  if (received > order.options.mostBytes) {
    response.error = "The answer is too long";
  } else if (!draft.is_open()) {
    response.body += bytes;
  } else if (!draft.write(bytes.data(), bytes.size())) {
    response.error = kCannotWrite;
  }
  // Anything but the full count makes libcurl break the transfer off; `End` then gets an error
  // code and keeps the reason set here.
  return response.Ok() ? bytes.size() : 0;
}

bool Exchange::HasStalled() {
  const std::chrono::duration<float> stretch{order.options.stallTimeout};
  const Clock::time_point now = Clock::now();
  if (stretch.count() <= 0 || now - stretchStart < stretch) return false;
  const uint64_t arrived = received - receivedBefore;
  // With the defaults, 20 seconds at 4096 bytes a second want 81920 bytes. If 100000 are expected
  // and 90000 came before this stretch, 10000 are enough. A rate of 0 still wants one byte.
  uint64_t wanted = std::max<uint64_t>(order.options.leastBytesPerSecond * stretch.count(), 1);
  if (expected > receivedBefore) wanted = std::min(wanted, expected - receivedBefore);
  if (arrived < wanted) return true;
  stretchStart = now;
  receivedBefore += arrived;
  return false;
}

void Exchange::End(CURLcode code) {
  long status = 0;
  Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  // Closing flushes the last bytes, so a full disk may show only now, in the test of `draft`
  // below. A stream that was never opened passes that test.
  if (draft.is_open()) draft.close();
  if (code != CURLE_OK) {
    Fail(response.Ok() ? Curl().easy_strerror(code) : response.error);
  } else if (status / 100 != 2) {
    // Sets the error without `Fail`, so that the body sent with an error status stays readable.
    response.error = fmt::format("HTTP {}", status);
  } else if (!draft) {
    Fail(kCannotWrite);
  }
}

void Exchange::Fail(std::string reason) {
  response.error = std::move(reason);
  response.body.clear();
}

Response Exchange::TakeResponse() {
  std::error_code error;
  if (response.Ok() && !draftFile.empty()) rename(draftFile, order.file, error);
  if (error) Fail(kCannotWrite);
  return std::move(response);
}

}  // namespace engine::Http
