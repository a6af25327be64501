#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What belongs to the installation rather than to the player's progress: addresses, keys, the
/// window. Kept in "settings.ini" as lines of NAME=VALUE, to be edited by hand.
namespace engine::Settings {

/// Until this is called, settings live in memory only.
void Open(const std::filesystem::path& folder);

std::string Get(std::string_view name, std::string_view fallback = {});
int GetInt(std::string_view name, int fallback = 0);
/// "1", "true" and "on" count as set.
bool GetBool(std::string_view name, bool fallback = false);

/// Writes the file at once, keeping its comments and its order.
void Set(std::string_view name, std::string_view value);
/// Wins over the file for this run, and is never written to it.
void Override(std::string_view name, std::string_view value);

}  // namespace engine::Settings
