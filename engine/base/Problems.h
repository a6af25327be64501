#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bugs and content mistakes that the game survived. Tests and tools fail on any.
namespace Problems {

/// Logs and keeps the text. A repeat is dropped, so a fault in an update cannot flood the log.
void Record(std::string text);
const std::vector<std::string>& All();
void Clear();

}  // namespace Problems

template <class... Args>
void Problem(fmt::format_string<Args...> format, Args&&... args) {
  Problems::Record(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs game code from the engine: what it throws becomes a problem. False if it threw.
template <class Function>
bool Guard(std::string_view where, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    Problem("{}: {}", where, error.what());
    return false;
  }
}

}  // namespace engine
