#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bench/Bench.h"

int main(int argc, char** argv) {
  std::string filter;
  CLI::App commandLine{"Measures Mellowbrook and prints one JSON object of figures."};
  commandLine.add_option("filter", filter, "Run only the measurements with this in their name");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    engine::Json figures = engine::Json::Object{};
    for (const tools::Benchmark* benchmark : tools::Benchmark::All()) {
      if (benchmark->name.find(filter) == std::string_view::npos) continue;
      std::cerr << "Measuring " << benchmark->name << '\n';
      benchmark->measure(figures);
    }
    std::cout << figures.Dump() << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
