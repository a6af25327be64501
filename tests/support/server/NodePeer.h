#pragma once

#include "engine/base/ChildProcess.h"

namespace test {

/// One of the npm peers in tests/interop, run with Node.js.
class NodePeer : public engine::ChildProcess {
 public:
  /// Skips the test, or fails it where the interop tests must run, when npm's packages are
  /// not installed.
  static bool Available();

  NodePeer(const std::string& script, const std::vector<std::string>& arguments);
};

}  // namespace test
