#pragma once

#include <gmock/gmock.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// One of the npm peers in tests/interop, run with Node.js, read line by line. It is ended when
/// this goes.
class NodePeer {
 public:
  /// Skips the test, or fails it where the interop tests must run, when npm's packages are
  /// not installed.
  static bool Available();

  NodePeer(const std::string& script, const std::vector<std::string>& arguments);
  ~NodePeer();
  NodePeer(const NodePeer&) = delete;

  /// The next line it prints, or nothing if none comes in time or it has ended.
  std::optional<std::string> Line(std::chrono::milliseconds patience = std::chrono::seconds{20});
  /// Waits for it to end; its exit status, or -1 if it was killed or took too long.
  int Wait(std::chrono::milliseconds patience = std::chrono::seconds{25});

 private:
  pid_t child = -1;
  int output = -1;
  std::string pending;
};

}  // namespace test
