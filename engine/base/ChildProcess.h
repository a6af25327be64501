#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ChildPlumbing {
  bool input = false;  ///< Whether `Write` feeds its standard input; else it shares ours.
  /// Where its standard error is appended; when empty, it shares ours.
  std::filesystem::path errors;
};

/// A program run beside the test, read line by line from its output. It is killed when this
/// goes.
class ChildProcess {
 public:
  using Plumbing = ChildPlumbing;

  /// `program` is looked up on the PATH; `environment` is added to the test's own.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {}, const Plumbing& plumbing = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;

  /// The next line it prints, or nothing if none comes in time or it has ended. The last line
  /// needs no line break.
  std::optional<std::string> Line(std::chrono::milliseconds patience = std::chrono::seconds{20});
  /// Waits for it to end; its exit status, or -1 if it was killed or took too long.
  int Wait(std::chrono::milliseconds patience = std::chrono::seconds{25});
  /// Sends to its input, which needs `Plumbing::input`. False once it no longer reads.
  bool Write(std::string_view text);
  /// Closes its input, so that it reads the end.
  void CloseInput();
  /// SIGKILL, and waits for it to go.
  void Kill();
  /// SIGTERM, then SIGKILL if it has not ended in time; its exit status, or -1.
  int Stop(std::chrono::milliseconds patience = std::chrono::seconds{10});
  /// 0 once it has ended.
  pid_t Pid() const { return child > 0 ? child : 0; }

  /// A program built beside this one.
  static std::string Built(const std::string& name);

 private:
  pid_t child = -1;
  int output = -1;
  int input = -1;
  std::string pending;
};

}  // namespace engine
