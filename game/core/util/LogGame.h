#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "game/core/RunValue.h"

/// Error lines that can be switched off.
namespace game::LogGame {

inline bool& isLog = RunValue(true);

}  // namespace game::LogGame
