/*
 * Runs jobs in order on one worker thread and hands their results back to the main thread. `Run`
 * queues a job and its completion, `Work` runs the job and records its error text, and `Pump`
 * pairs the recorded texts with the completions by order alone. Each job must therefore leave
 * exactly one outcome.
 */
#include "engine/base/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"

namespace engine::Background {
namespace {

// The job is taken by value, so what it captured is released before it counts as ended.
std::string ErrorOf(std::function<void()> job) {
  try {
    job();
    return {};
  } catch (const std::exception& error) {
    // An empty message would read as success, so it is replaced.
    return *error.what() ? error.what() : "unknown error";
  }
}

struct State {
  void Work(std::stop_token stop) {
    std::unique_lock lock{mutex};
    // The wait also returns true when a stop is requested while jobs remain; the second test is
    // what drops them.
    while (changed.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
      auto job = std::move(jobs.front());
      lock.unlock();
      std::string error = ErrorOf(std::move(job));
      lock.lock();
      // Both changes happen under one lock, so whoever sees the queue empty also finds the
      // outcome.
      jobs.pop_front();
      outcomes.push_back(std::move(error));
      changed.notify_all();
    }
  }

  /// In the order of the jobs. They hold game objects, so only the main thread touches them.
  std::deque<std::function<void(const std::string&)>> completions;

  std::mutex mutex;  ///< Guards the members below.
  std::condition_variable_any changed;
  std::deque<std::function<void()>> jobs;  ///< The running one stays at the front.
  std::vector<std::string> outcomes;
  // Declared last, so it goes first: its destructor asks for a stop and joins while the mutex and
  // queues still exist.
  std::jthread thread;
};

}  // namespace

void Run(std::function<void()> job, std::function<void(const std::string&)> done) {
  State& state = PerRun<State>();
  state.completions.push_back(std::move(done));
  const std::scoped_lock lock{state.mutex};
  state.jobs.push_back(std::move(job));
  if (!state.thread.joinable()) state.thread = std::jthread{std::bind_front(&State::Work, &state)};
  state.changed.notify_all();
}

void Pump() {
  State& state = PerRun<State>();
  std::unique_lock lock{state.mutex};
  // Taking the whole list lets the completions run without the lock, so one of them may call
  // `Run`.
  const std::vector<std::string> outcomes = std::exchange(state.outcomes, {});
  lock.unlock();
  for (const std::string& error : outcomes) {
    // It leaves the queue before it is called, so the next outcome meets its own completion even
    // if this one fails.
    const auto done = std::move(state.completions.front());
    state.completions.pop_front();
    if (done) {
      Guard("The end of a background job", [&] { done(error); });
    } else if (!error.empty()) {
      Log::Error("A background job failed: {}", error);
    }
  }
}

bool IsBusy() {
  State& state = PerRun<State>();
  const std::scoped_lock lock{state.mutex};
  return !state.jobs.empty();
}

void WaitWhileBusy() {
  State& state = PerRun<State>();
  std::unique_lock lock{state.mutex};
  state.changed.wait(lock, [&] { return state.jobs.empty(); });
}

}  // namespace engine::Background
