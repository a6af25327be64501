#pragma once

#include <filesystem>

#include "tools/campaign/Workers.h"

namespace tools {

/// Rewrites, in a folder of content sources, all that follows from the restaurants' designs:
/// stages, orders, keys, when foods unlock and what upgrades cost. The same game gives the same
/// tables.
void Generate(const std::filesystem::path& content, const Scope& scope);

}  // namespace tools
