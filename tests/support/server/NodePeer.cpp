#include "tests/support/server/NodePeer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace test {
namespace {

std::string Folder() {
  const char* folder = std::getenv("MELLOWBROOK_INTEROP");
  return folder ? folder : "";
}

}  // namespace

bool NodePeer::Available() {
  if (!Folder().empty()) return true;
  if (std::getenv("MELLOWBROOK_REQUIRE_INTEROP")) {
    ADD_FAILURE() << "MELLOWBROOK_INTEROP is not set, and the interop tests must run";
  }
  return false;
}

NodePeer::NodePeer(const std::string& script, const std::vector<std::string>& arguments) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error{"No pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  std::vector<std::string> words{"node", Folder() + "/" + script};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment{"NODE_PATH=" + Folder() + "/node_modules"};
  for (char** each = environ; *each; ++each) {
    if (!std::string_view{*each}.starts_with("NODE_PATH=")) environment.emplace_back(*each);
  }
  std::vector<char*> envp;
  for (auto& each : environment) envp.push_back(each.data());
  envp.push_back(nullptr);
  const int spawned = posix_spawnp(&child, "node", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  output = pipe[0];
  if (spawned != 0) {
    child = -1;
    throw std::runtime_error{"Cannot run node"};
  }
}

NodePeer::~NodePeer() {
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  if (output >= 0) close(output);
}

std::optional<std::string> NodePeer::Line(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (const size_t end = pending.find('\n'); end != pending.npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd wait{.fd = output, .events = POLLIN};
    if (poll(&wait, 1, int(left.count())) <= 0) return {};
    char bytes[4096];
    const ssize_t count = read(output, bytes, sizeof bytes);
    if (count <= 0) return {};
    pending.append(bytes, size_t(count));
  }
}

int NodePeer::Wait(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      child = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
  }
  return -1;
}

}  // namespace test
