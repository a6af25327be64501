#pragma once

namespace tools {

/// What `mellowbrook-bench --show-level` runs: the game in a level in a real window, for some
/// seconds, after which it prints its resident memory.
int ShowLevel();

}  // namespace tools
