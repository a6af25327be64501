/*
 * Starts a program with its output on a pipe and, if asked, its input on another, then reads
 * lines, writes text and ends it. `child` is positive only while the process has yet to be reaped;
 * `Wait` and `Kill` reset it, which makes later calls harmless. `Line` keeps whatever it read
 * beyond a line in `pending` for the next call.
 */
#include "engine/base/ChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace engine {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, const Plumbing& plumbing) {
  int pipe[2];
  // Close-on-exec keeps the child from inheriting our ends; the copies made by `dup2` below lose
  // the flag and stay open. If the child held the writing end of its own input, it would never
  // read the end.
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error{"No pipe"};
  int feed[2] = {-1, -1};
  if (plumbing.input && ::pipe2(feed, O_CLOEXEC) != 0) {
    close(pipe[0]);
    close(pipe[1]);
    throw std::runtime_error{"No pipe"};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  if (plumbing.input) posix_spawn_file_actions_adddup2(&actions, feed[0], STDIN_FILENO);
  if (!plumbing.errors.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, plumbing.errors.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // Pointers are taken only once `words` is complete, since growing it could move the texts.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The added variables come before the inherited ones, so a lookup that takes the first match
  // finds them.
  std::vector<std::string> all = environment;
  for (char** each = environ; *each; ++each) all.emplace_back(*each);
  std::vector<char*> envp;
  for (auto& each : all) envp.push_back(each.data());
  envp.push_back(nullptr);
  const int spawned =
      posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Our copy of the writing end must go, or reading would never report that the child has ended.
  close(pipe[1]);
  output = pipe[0];
  if (plumbing.input) {
    close(feed[0]);
    input = feed[1];
  }
  if (spawned != 0) {
    child = -1;
    throw std::runtime_error{"Cannot run " + program};
  }
}

ChildProcess::~ChildProcess() {
  Kill();
  CloseInput();
  if (output >= 0) close(output);
}

bool ChildProcess::Write(std::string_view text) {
  // A child that has gone must fail the write, not end this process.
  static const bool kIgnoresBrokenPipes = [] { return signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
  (void)kIgnoresBrokenPipes;
  // A pipe may take only part of the text, so the rest is sent in further rounds. A write
  // interrupted by a signal is simply repeated.
  while (!text.empty() && input >= 0) {
    const ssize_t written = write(input, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(size_t(written));
  }
  return input >= 0;
}

void ChildProcess::CloseInput() {
  // The descriptor is cleared as it is closed, so a second call cannot close a number that has
  // since been reused.
  if (input >= 0) close(std::exchange(input, -1));
}

int ChildProcess::Stop(std::chrono::milliseconds patience) {
  if (child <= 0) return -1;
  kill(child, SIGTERM);
  const int status = Wait(patience);
  // If `Wait` saw the child end, `child` is already -1 and this does nothing; otherwise it forces
  // the end.
  Kill();
  return status;
}

void ChildProcess::Kill() {
  if (child <= 0) return;
  kill(child, SIGKILL);
  // Waiting reaps the process, and clearing `child` after it keeps later signals from reaching
  // another process with the same number.
  waitpid(child, nullptr, 0);
  child = -1;
}

std::optional<std::string> ChildProcess::Line(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Lines already buffered come first, without a read: after "ab\ncd" this gives "ab" and keeps
    // "cd".
    if (const size_t end = pending.find('\n'); end != pending.npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      return line;
    }
    // The time left is worked out anew each round, so output that trickles in without a line break
    // cannot extend the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd wait{.fd = output, .events = POLLIN};
    if (poll(&wait, 1, int(left.count())) <= 0) return {};
    char bytes[4096];
    const ssize_t count = read(output, bytes, sizeof bytes);
    if (count <= 0) {  // It has ended: what it printed last counts as a line too.
      if (pending.empty()) return {};
      return std::exchange(pending, {});
    }
    pending.append(bytes, size_t(count));
  }
}

int ChildProcess::Wait(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (child > 0 && std::chrono::steady_clock::now() < until) {
    int status = 0;
    // `WNOHANG` returns at once while the child runs, so the loop asks every 20 ms until the
    // deadline. An end by signal has no exit status and gives -1.
    if (waitpid(child, &status, WNOHANG) == child) {
      child = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
  }
  return -1;
}

std::string ChildProcess::Built(const std::string& name) {
  // The link names the running executable, so the result does not depend on the working directory.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace engine
