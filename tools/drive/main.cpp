#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/Driver.h"
#include "tools/drive/Protocol.h"

int main(int argc, char** argv) {
  tools::Driver::Options options;
  std::string size = "1280x720";
  CLI::App commandLine{
      "Plays Mellowbrook without a window: one command a line in, one line of JSON out.\n"
      "Without --data the save is thrown away. docs/architecture.md lists the commands."};
  options.launch.AddOptionsTo(commandLine);
  commandLine.add_option("--seed", options.seed, "Seed of the random numbers");
  commandLine.add_option("--now", options.now, "Local time at the start")->capture_default_str();
  commandLine.add_option("--size", size, "Window size in pixels")->capture_default_str();
  commandLine.add_option("--scene", options.scene, "Build index of the first scene");
  commandLine.add_flag("--offline", options.offline, "Start without a network");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    options.size = tools::ParseWindowSize(size);
    tools::Driver driver{options};
    for (std::string line; std::getline(std::cin, line);) {
      if (!engine::Trim(line).empty()) std::cout << tools::Answer(driver, line).Dump() << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
