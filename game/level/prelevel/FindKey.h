#pragma once

#include <optional>

namespace game {

/// The level of the current world that would best move the player on: one whose key a gate is
/// waiting for, else the newest, else one near the selected level that lacks a star.
std::optional<int> LevelWorthPlaying();

}  // namespace game
