#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view message);
/// Lines below this level stay off the standard error stream. They still reach the file.
void SetConsoleLevel(Level level);
/// Also writes to a file of bounded size. An empty path stops that.
void SetFile(const std::filesystem::path& file);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For what can go wrong in a sound game, such as a failed download. A bug is a `Problem`.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
