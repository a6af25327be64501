/*
 * Runs the benchmarks that Benchmark::All() lists and whose names contain the filter, one after
 * another, and gathers their figures in a single JSON object. The options are written straight
 * into the shared load settings, so parsing has to come before the first measurement. Progress and
 * errors go to stderr, which keeps them out of the JSON on stdout.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "engine/net/SocketIo.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Resident.h"
#include "tools/bench/ServerLoad.h"

int main(int argc, char** argv) {
  std::string filter;
  CLI::App commandLine{"Measures Mellowbrook and prints one JSON object of figures."};
  commandLine.add_option("filter", filter, "Run only the measurements with this in their name");
  auto& load = tools::LoadSettings();
  // CLI11 copies these defaults into options added after this line, so their help shows the values
  // that the settings start with.
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--server", load.servers,
                         "For \"server\": a server to load, by address; none starts its own");
  commandLine.add_option("--watch", load.watch,
                         "With --server: the servers' process ids, for their CPU time and memory");
  commandLine.add_option("--database", load.database,
                         "A PostgreSQL address for the servers it starts; SQLite if not given");
  commandLine.add_option("--processes", load.processes, "Servers it starts on that database");
  commandLine.add_option("--clients", load.clients, "Team channel connections");
  commandLine.add_option("--team-size", load.teamSize, "Players in each team");
  commandLine.add_option("--line-every", load.lineEvery, "Seconds between one player's lines");
  commandLine.add_option("--players", load.players, "Players pushing their saves");
  commandLine.add_option("--push-every", load.pushEvery, "Seconds between one player's pushes");
  commandLine.add_option("--seconds", load.seconds, "How long each load is measured");
  commandLine.add_option("--load-threads", load.loadThreads,
                         "Threads that carry the load's team channel connections");
  bool showLevel = false;
  commandLine.add_flag("--show-level", showLevel)->group("");  // Its own child, for "resident".
  CLI11_PARSE(commandLine, argc, argv);
  if (showLevel) return tools::ShowLevel();
  // Zero or a negative count becomes one thread.
  engine::SocketIo::SpreadOver(std::max(1, load.loadThreads));

  try {
    engine::Json figures = engine::Json::Object{};
    for (const tools::Benchmark* benchmark : tools::Benchmark::All()) {
      // An empty filter is found at position 0 of any name, so without one each benchmark runs.
      if (benchmark->name.find(filter) == std::string_view::npos) continue;
      std::cerr << "Measuring " << benchmark->name << '\n';
      benchmark->measure(figures);
    }
    // Printed once at the end, so a measurement that throws leaves no partial object behind.
    std::cout << figures.Dump() << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
