#pragma once

#include <string>
#include <vector>

namespace tools {

/// How `mellowbrook-bench server` loads a game server.
struct ServerLoad {
  /// Servers to spread the players over; none starts its own.
  std::vector<std::string> servers;
  /// Processes whose CPU time and memory it reports: those it starts, or these for `servers`.
  std::vector<int> watch;
  /// For the servers it starts: a PostgreSQL address, or SQLite in a folder of its own.
  std::string database;
  int processes = 1;
  int clients = 10'000, teamSize = 30;
  double lineEvery = 10;
  int players = 2'000;
  double pushEvery = 3;
  double seconds = 30;
  /// Threads for the load's own team channel connections: one runs short of a core at about
  /// 10,000 of them.
  int loadThreads = 1;
};

ServerLoad& LoadSettings();

}  // namespace tools
