/*
 * Starts a Node.js script from the interop folder that the environment names, with NODE_PATH set
 * to that folder's packages. `Available` should be asked first, since an unset folder leaves the
 * paths without their start.
 */
#include "tests/support/server/NodePeer.h"

#include <gmock/gmock.h>

namespace test {
namespace {

std::string Folder() {
  const char* folder = std::getenv("MELLOWBROOK_INTEROP");
  return folder ? folder : "";
}

std::vector<std::string> Words(const std::string& script, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), Folder() + "/" + script);
  return arguments;
}

}  // namespace

bool NodePeer::Available() {
  if (!Folder().empty()) return true;
  if (std::getenv("MELLOWBROOK_REQUIRE_INTEROP")) {
    // This marks the test as failed but does not leave it, so the caller still has to return on
    // false.
    ADD_FAILURE() << "MELLOWBROOK_INTEROP is not set, and the interop tests must run";
  }
  return false;
}

NodePeer::NodePeer(const std::string& script, const std::vector<std::string>& arguments)
    : ChildProcess{"node", Words(script, arguments), {"NODE_PATH=" + Folder() + "/node_modules"}} {}

}  // namespace test
