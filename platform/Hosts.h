#pragma once

#include <string>

/// The game server and the content host that a run with no addresses of its own starts for
/// itself, as a phone would find its services already there. Each starts at its first call, on a
/// loopback port, and stops when the run ends.
namespace platform::Hosts {

/// The same server as a shared one, with its database in the data folder's "server". Empty if it
/// cannot start.
std::string GameServer();
/// Serves the content that the build bakes. Empty if it cannot start.
std::string Content();

}  // namespace platform::Hosts
