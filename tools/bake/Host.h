#pragma once

#include <filesystem>

#include "tools/bake/Ledger.h"

namespace tools {

/// Fills `build`/host, the folder that the content host serves, from the baked tables and bundles.
/// Each archive's version is a digest of what it holds.
void WriteHost(const std::filesystem::path& sources, const std::filesystem::path& build,
               Ledger& ledger);

}  // namespace tools
