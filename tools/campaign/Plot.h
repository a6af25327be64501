#pragma once

#include <filesystem>

#include "tools/campaign/Workers.h"

namespace tools {

/// Plays the shipped stages, and draws as SVG how hard they are and how the coins that they pay
/// compare with the upgrades that they ask for.
void Plot(const std::filesystem::path& file, const Scope& scope);

}  // namespace tools
