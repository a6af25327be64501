#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "game/core/RunValue.h"

/// Error lines that can be switched off.
namespace game::LogGame {

inline bool& isLog = RunValue(true);

inline void LogErrorDebug(std::string_view content) {
  if (isLog) engine::Log::Error("{}", content);
}

}  // namespace game::LogGame
