/*
 * Starts the game: reads the command line, settles the folders, then loads the first scene and
 * runs the window until it closes. An exception on the way is printed, shown in an alert and
 * turned into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/app/App.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "game/Launch.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace {

using namespace engine;

constexpr const char* kTitle = "Mellowbrook";

// An empty variable counts as unset. Without HOME as well, the folder lies below the working
// directory.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
  const char* set = std::getenv(variable);
  const char* home = std::getenv("HOME");
  const auto base = set && *set ? set : std::filesystem::path{home ? home : "."} / belowHome;
  return base / "mellowbrook";
}

// The window is declared after the app that it uses, so it is destroyed first.
void Play(const game::Launch& launch) {
  App app{{.seed = std::random_device{}()}};
  launch.Open();
  Log::SetFile(launch.dataFolder / "log.txt");
  platform::Links::UseSystem();
  Scenes::Load(0);
  Window window{app, kTitle, "app/icon"};
  Audio::OpenDeviceSoon();  // After the first picture, which it would only delay.
  window.Run();
}

}  // namespace

int main(int argc, char** argv) {
  game::Launch launch;
  CLI::App commandLine{"Mellowbrook, a restaurant game. F11 fills the screen."};
  commandLine.set_version_flag("--version", "Mellowbrook " + platform::Device::AppVersion());
  launch.AddOptionsTo(commandLine);
  // Returns from main by itself for the help, the version or a wrong option, before any folder is
  // chosen.
  CLI11_PARSE(commandLine, argc, argv);
  // The two defaults go together: giving a data folder also keeps the default settings folder from
  // being used.
  if (launch.dataFolder.empty()) {
    launch.dataFolder = UserFolder("XDG_DATA_HOME", ".local/share");
    launch.settingsFolder = UserFolder("XDG_CONFIG_HOME", ".config");
  }

  try {
    Play(launch);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    Window::Alert(kTitle, error.what());
    return 1;
  }
}
