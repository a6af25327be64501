#include "platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/PerRun.h"
#include "engine/net/Http.h"

namespace platform::Links {

using namespace engine;
using State = Outcome::State;
using Clock = std::chrono::steady_clock;

/// An opener that has not ended by then is showing the page in a browser that it waits for.
constexpr auto kPatience = std::chrono::seconds{4};

struct Outcome::Shared {
  std::atomic<State> state{State::Waiting};
  std::atomic<int> status{0};  ///< The opener's, as `waitpid` gives it.
  std::atomic<bool> told{false};
  Clock::time_point since = Clock::now();
};

namespace {

struct Records {
  bool useSystem = false;
  State answer = State::Opened;
  std::vector<std::string> opened;
};

/// The address is one argument of the desktop's opener; no shell sees it.
Outcome Launch(std::string url) {
  char program[] = "xdg-open";
  char* arguments[] = {program, url.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A browser outlives the game, and must not keep its ports open.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Error("Links cannot be opened: {}: {}", program, std::strerror(error));
    return Outcome{State::Failed};
  }
  const auto shared = std::make_shared<Outcome::Shared>();
  std::thread{[child, shared] {
    int status = 0;
    const bool ended = waitpid(child, &status, 0) == child;
    shared->status = status;
    State waiting = State::Waiting;  // Once taken for opened, it stays so.
    shared->state.compare_exchange_strong(
        waiting,
        ended && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? State::Opened : State::Failed);
  }}.detach();
  return Outcome{shared};
}

}  // namespace

Outcome::Outcome(State state) : shared{std::make_shared<Shared>()} { shared->state = state; }

State Outcome::Now() const {
  State state = shared->state;
  if (state == State::Waiting && Clock::now() - shared->since >= kPatience) {
    shared->state.compare_exchange_strong(state, State::Opened);  // Or it ended just now.
    state = shared->state;
  }
  // The log is the main thread's, so the opener's thread leaves it to the first to ask.
  if (state == State::Failed && shared->status != 0 && !shared->told.exchange(true)) {
    Log::Warning("The desktop could not open a link: its opener ended with status {}",
                 WIFEXITED(shared->status) ? WEXITSTATUS(shared->status) : -1);
  }
  return state;
}

void UseSystem() { PerRun<Records>().useSystem = true; }

void AnswerRecorded(State state) { PerRun<Records>().answer = state; }

Outcome Open(const std::string& url) {
  if (!Http::IsWebAddress(url) && !url.starts_with("mailto:")) {
    Log::Warning("A link that is neither a web page nor a mail was not opened");
    return Outcome{State::Failed};
  }
  Records& records = PerRun<Records>();
  records.opened.push_back(url);
  return records.useSystem ? Launch(url) : Outcome{records.answer};
}

Outcome OpenMail(std::string_view to, std::string_view subject, std::string_view body) {
  return Open(fmt::format("mailto:{}?subject={}&body={}", ReplaceAll(Http::Escape(to), "%40", "@"),
                          Http::Escape(subject), Http::Escape(body)));
}

const std::vector<std::string>& Opened() { return PerRun<Records>().opened; }

}  // namespace platform::Links
