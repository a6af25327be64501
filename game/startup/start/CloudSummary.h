#pragma once

#include <optional>

namespace game {

/// Uses up the stored summary of a cloud save and opens the worlds that it has reached. Gives the
/// world to start in, or nothing if there is no usable summary.
std::optional<int> TakeCloudSummary();

}  // namespace game
