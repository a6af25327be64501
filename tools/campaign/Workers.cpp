/*
 * Spreads jobs over forked processes and gathers their answers in order. Workers draw the next job
 * number from a shared counter and write each answer to a file named after it; the parent shows
 * progress until they have all ended, then reads the files back. An exception travels as an
 * answer, so a missing file means a crash.
 */
#include "tools/campaign/Workers.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <system_error>

#include "engine/storage/Files.h"

namespace tools {
namespace {

using namespace engine;

/// In memory that the workers share with their parent.
struct Counters {
  std::atomic<size_t> taken, done;
};

// MAP_SHARED lets a count made in one process be seen in the others; with private memory each
// worker would start from 0 and do all the jobs.
std::shared_ptr<Counters> ShareCounters() {
  void* memory =
      mmap(nullptr, sizeof(Counters), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error{errno, std::generic_category(), "mmap"};
  return {new (memory) Counters{}, [](Counters* shared) { munmap(shared, sizeof(Counters)); }};
}

pid_t Fork(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error{errno, std::generic_category(), "fork"};
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A worker never returns or unwinds: what is on its stack belongs to the parent.
  [&]() noexcept { work(); }();
  // Unlike exit, it runs no exit handlers and flushes no buffers copied from the parent.
  _exit(0);
}

Json Attempt(const std::function<Json(size_t)>& job, size_t index) {
  try {
    return Json::Object{{"value", job(index)}};
  } catch (const std::exception& error) {
    return Json::Object{{"error", error.what()}};
  }
}

void ShowProgressUntilDone(std::string_view title, size_t count, const Counters& counters,
                           std::vector<pid_t> children) {
  const bool isTerminal = isatty(STDERR_FILENO);
  const size_t steps = isTerminal ? count : 10;  // A log gets ten lines.
  for (size_t shown = 0; !children.empty();) {
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
    // waitpid gives 0 while a child still runs; its id or -1 takes it off the list.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    // Read after the children are reaped, so the last round sees the final count. With no jobs
    // there are no children, and this division is not reached.
    const size_t done = counters.done, step = done * steps / count;
    if (std::exchange(shown, step) == step) continue;
    fmt::print(stderr, "{}: {} of {}{}", title, done, count,
               isTerminal && done < count ? '\r' : '\n');
  }
}

}  // namespace

std::vector<Json> RunInWorkers(std::string_view title, size_t count, unsigned workers,
                               const std::function<Json(size_t)>& job) {
  const Files::TemporaryFolder answers;
  const std::shared_ptr<Counters> counters = ShareCounters();
  const auto takeJobs = [&] {
    // Each index goes to one worker, and done rises only once the answer is written.
    for (size_t index; (index = counters->taken++) < count; ++counters->done) {
      Files::Write(answers / std::to_string(index), Attempt(job, index).Dump());
    }
  };
  std::vector<pid_t> children;
  while (children.size() < std::min<size_t>(workers, count)) children.push_back(Fork(takeJobs));
  ShowProgressUntilDone(title, count, *counters, children);

  std::vector<Json> results;
  std::string errors;
  for (size_t index = 0; index < count; ++index) {
    const std::optional<std::string> text = Files::Read(answers / std::to_string(index));
    if (!text) throw std::runtime_error{fmt::format("{}: job {} crashed", title, index)};
    const Json answer = Json::Parse(*text);
    // Collected first, so that one exception names each error.
    if (answer.Has("error")) errors += "\n  " + answer["error"].Text();
    results.push_back(answer["value"]);
  }
  if (!errors.empty()) throw std::runtime_error{fmt::format("{} failed:{}", title, errors)};
  return results;
}

}  // namespace tools
