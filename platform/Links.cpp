#include "platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/PerRun.h"
#include "engine/net/Http.h"

namespace platform::Links {
namespace {

using namespace engine;

struct State {
  bool useSystem = false;
  std::vector<std::string> opened;
};

/// The address is one argument of the desktop's opener; no shell sees it.
bool Launch(std::string url) {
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
    return false;
  }
  std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
  return true;
}

}  // namespace

void UseSystem() { PerRun<State>().useSystem = true; }

bool Open(const std::string& url) {
  if (!Http::IsWebAddress(url) && !url.starts_with("mailto:")) {
    Log::Warning("A link that is neither a web page nor a mail was not opened");
    return false;
  }
  State& state = PerRun<State>();
  state.opened.push_back(url);
  return !state.useSystem || Launch(url);
}

bool OpenMail(std::string_view to, std::string_view subject, std::string_view body) {
  return Open(fmt::format("mailto:{}?subject={}&body={}", ReplaceAll(Http::Escape(to), "%40", "@"),
                          Http::Escape(subject), Http::Escape(body)));
}

const std::vector<std::string>& Opened() { return PerRun<State>().opened; }

}  // namespace platform::Links
