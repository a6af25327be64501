#pragma once

#include "tools/campaign/Workers.h"

namespace tools {

/// Has several kinds of player play the shipped stages by taps. The verdict counts their wins and
/// lists the faults; its "ok" is true if there are none.
engine::Json Check(const Scope& scope);

}  // namespace tools
