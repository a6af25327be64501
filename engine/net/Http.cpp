/*
 * Keeps the main thread's view of the requests and passes their exchanges to the transfer thread.
 * `Send` lists a `Transfer` as undelivered and starts its `Exchange`, or puts it in `waiting`
 * while requests are held. `Pump` copies the progress over, takes out what has ended and lets
 * `Deliver` store the answer and run the callback. A request refused or abandoned has no exchange
 * and goes the same way, so callbacks run only inside `Pump`. These calls share `State` without a
 * lock, so they belong on the main thread.
 */
#include "engine/net/Http.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"
#include "engine/base/Unicode.h"
#include "engine/net/TransferThread.h"

namespace engine::Http {

/// A request as the main thread knows it.
struct Transfer {
  /// Leaves the wire, to be delivered as a failure by the next `Pump`.
  void Abandon(std::string reason);
  // A held exchange counts as in flight, since it has not ended. A transfer without an exchange
  // has failed or been delivered.
  bool IsInFlight() const { return exchange && !exchange->ended; }

  std::shared_ptr<Exchange> exchange;
  Callback callback;
  // The error makes `Result` a failure until an answer replaces it.
  Response response{.error = "No answer yet"};
  uint64_t received = 0;
  uint64_t expected = 0;
  bool done = false;
};

namespace {

constexpr const char* kOffline = "The device is offline";

struct State {
  ~State() {
    // A callback that holds its own request would otherwise keep both alive.
    for (const auto& transfer : undelivered) {
      *transfer = {.response = {.error = "The game has ended"}, .done = true};
    }
  }

  bool online = true;
  bool held = false;
  std::vector<std::shared_ptr<Transfer>> undelivered;
  std::vector<std::shared_ptr<Exchange>> waiting;  ///< Sent while held.
  std::optional<TransferThread> thread;            ///< Started by the first request that goes.
};

void Start(State& state, std::shared_ptr<Exchange> exchange) {
  if (!state.thread) state.thread.emplace();
  state.thread->Add(std::move(exchange));
}

Request Send(Order order, Callback done) {
  State& state = PerRun<State>();
  // Listed before the checks, so that a request refused here still reaches its callback, at the
  // next `Pump`.
  const auto transfer = state.undelivered.emplace_back(std::make_shared<Transfer>());
  transfer->callback = std::move(done);
  if (!state.online) {
    transfer->Abandon(kOffline);
  } else if (!IsWebAddress(order.url)) {
    transfer->Abandon("Not an http or https address");
  } else {
    transfer->exchange = std::make_shared<Exchange>(std::move(order));
    state.held ? state.waiting.push_back(transfer->exchange) : Start(state, transfer->exchange);
  }
  return Request{transfer};
}

// `done` is set and the callback moved out before it runs, so it sees a finished request, runs
// once, and is freed afterwards even if it holds its own `Request`.
void Deliver(Transfer& transfer) {
  if (const auto exchange = std::move(transfer.exchange)) {
    transfer.response = exchange->TakeResponse();
  }
  transfer.done = true;
  if (const Callback callback = std::exchange(transfer.callback, {})) {
    Guard("The answer to a request", [&] { callback(transfer.response); });
  }
}

}  // namespace

// Lets go of the exchange, which others may still hold, and marks it for the transfer thread. If
// no request has gone out yet, there is no thread to wake.
void Transfer::Abandon(std::string reason) {
  response.error = std::move(reason);
  if (!exchange) return;
  std::exchange(exchange, nullptr)->abandoned = true;
  if (auto& thread = PerRun<State>().thread) thread->Wake();
}

// If a name comes more than once, the first value is returned.
std::string Response::Header(std::string_view lowerCaseName) const {
  const auto found = std::ranges::find(headers, lowerCaseName, &Fields::value_type::first);
  return found == headers.end() ? "" : found->second;
}

bool Request::IsDone() const { return !transfer || transfer->done; }

// A success gives 1 even if no length was ever sent. Otherwise 300 of 1200 bytes give 0.25.
float Request::Progress() const {
  if (Result().Ok()) return 1;
  if (!transfer || transfer->expected == 0) return 0;
  return std::min(1.0f, static_cast<float>(transfer->received) / transfer->expected);
}

uint64_t Request::BytesReceived() const { return transfer ? transfer->received : 0; }

const Response& Request::Result() const {
  static const Response kNone{.error = "No request was made"};
  return transfer ? transfer->response : kNone;
}

// The transfer stays listed until the next `Pump`, which removes it and finds no callback to run.
void Request::Cancel() {
  if (IsDone()) return;
  transfer->Abandon("Cancelled");
  transfer->done = true;
  transfer->callback = {};
}

Request Get(std::string url, Options options, Callback done) {
  return Send({std::move(url), std::move(options)}, std::move(done));
}

Request Head(std::string url, Options options, Callback done) {
  return Send({.url = std::move(url), .options = std::move(options), .headOnly = true},
              std::move(done));
}

Request Delete(std::string url, Options options, Callback done) {
  return Send({.url = std::move(url), .options = std::move(options), .method = "DELETE"},
              std::move(done));
}

Request Post(std::string url, const Fields& form, Options options, Callback done) {
  std::string body;
  for (const auto& [name, value] : form) {
    // The fields {"a b", "1&2"} and {"c", "3"} give "a%20b=1%262&c=3".
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return Send({.url = std::move(url), .options = std::move(options), .form = std::move(body)},
              std::move(done));
}

Request Download(std::string url, std::filesystem::path file, Options options, Callback done) {
  return Send({.url = std::move(url), .options = std::move(options), .file = std::move(file)},
              std::move(done));
}

std::string Escape(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr std::string_view kKept =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char character : text) {
    // A negative `char` would make a negative index below. The byte C3 becomes "%C3", from the
    // digits 12 and 3.
    const auto byte = static_cast<unsigned char>(character);
    if (kKept.find(character) != std::string_view::npos) {
      escaped += character;
    } else {
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return escaped;
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = Unicode::ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void Pump() {
  auto& undelivered = PerRun<State>().undelivered;
  std::vector<std::shared_ptr<Transfer>> due;  // Callbacks may send requests of their own.
  std::erase_if(undelivered, [&](const std::shared_ptr<Transfer>& transfer) {
    // Read before the counters: if the exchange has ended, the values copied below are its last
    // ones. If it ends in between, the next pump delivers it.
    const bool ended = !transfer->IsInFlight();
    if (transfer->exchange) {
      transfer->received = transfer->exchange->received;
      transfer->expected = transfer->exchange->expected;
    }
    if (ended) due.push_back(transfer);
    return ended;
  });
  for (const auto& transfer : due) Deliver(*transfer);
}

bool IsBusy() { return std::ranges::any_of(PerRun<State>().undelivered, &Transfer::IsInFlight); }

void WaitWhileBusy() {
  Hold(false);  // Else the wait would never end.
  State& state = PerRun<State>();
  for (const auto& transfer : state.undelivered) {
    // Whatever is in flight after `Hold(false)` has gone through `Start`, so the thread exists.
    if (transfer->IsInFlight()) state.thread->WaitFor(*transfer->exchange);
  }
}

void SetOnline(bool online) {
  State& state = PerRun<State>();
  state.online = online;
  if (online) return;
  for (const auto& transfer : state.undelivered) {
    // Asks for an exchange, not whether it is in flight, so an answer that has ended but was not
    // pumped yet turns into a failure too.
    if (transfer->exchange) transfer->Abandon(kOffline);
  }
}

bool IsOnline() { return PerRun<State>().online; }

void Hold(bool held) {
  State& state = PerRun<State>();
  state.held = held;
  if (held) return;
  for (auto& exchange : std::exchange(state.waiting, {})) Start(state, std::move(exchange));
}

}  // namespace engine::Http
