/*
 * Runs the bake from the command line and turns its outcome into an exit status: 0 without errors,
 * 1 for reported errors or an exception, 2 for wrong arguments.
 */
#include <iostream>

#include "tools/bake/Bake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: mellowbrook-bake SOURCES BUILD\n"
                 "Bakes the content in SOURCES into BUILD/content, downloads and host.\n";
    return 2;
  }
  try {
    const auto report = tools::Bake(argv[1], argv[2], tools::Cache::OfUser());
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
