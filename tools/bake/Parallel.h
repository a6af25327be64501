#pragma once

#include <cstddef>
#include <functional>

namespace tools {

/// Calls `work` for 0 to `count - 1` on the cores that are idle, so calls may nest. When all are
/// done, rethrows the failure with the lowest index.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace tools
