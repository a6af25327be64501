#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace game {

/// Where a run keeps its files, and what it is told on the command line. The game and the tools
/// share it.
struct Launch {
  /// Adds `--data` and `--set`.
  void AddOptionsTo(CLI::App& commandLine);
  /// Opens the settings and the save. Throws, with a message fit for the player.
  void Open() const;

  /// When empty, nothing outlasts the run.
  std::filesystem::path dataFolder;
  /// When empty, the data folder.
  std::filesystem::path settingsFolder;
  std::vector<std::string> settings;  ///< Each is "NAME=VALUE".
};

}  // namespace game
