#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/Cache.h"

namespace tools {

struct BakeReport {
  std::vector<std::string> remade;  ///< The sources and bundles that were out of date.
  std::vector<std::string> errors;  ///< Each begins with a file and a line.
};

/// Brings content/, downloads/ and host/ in `build` up to date with the sources.
BakeReport Bake(const std::filesystem::path& sources, const std::filesystem::path& build,
                const Cache& cache);

}  // namespace tools
