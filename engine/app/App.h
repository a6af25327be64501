#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class DrawList;

/// One run of the game, with or without a window. Only one exists at a time; when it ends, every
/// node is destroyed and all `PerRun` state is reset. On its own it has an empty world, preferences
/// in memory and no sound device, which is all that a unit test needs.
class App {
 public:
  struct Options {
    uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
  };

  App() : App{Options{}} {}
  explicit App(const Options& options);
  App(const App&) = delete;
  ~App();

  /// A repeatable frame waits for requests and background jobs, even those that it started itself,
  /// so that a result always meets the same frame.
  enum class Pace { Free, Repeatable };

  /// Advances everything by one frame.
  void Frame(float realSeconds = 1.0f / 60, Pace pace = Pace::Free);
  /// How long the last frame waited for other threads' work, which only a repeatable frame does.
  float SecondsWaited() const { return secondsWaited; }
  /// Advances by frames of a sixtieth of a second.
  void Wait(float seconds);
  /// What the scene looks like now.
  const DrawList& Draw();

  /// To the background and back. A repeat does nothing, so the two strictly alternate.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused; }

  static void RequestQuit();
  static bool IsQuitRequested();

 private:
  bool paused = false;
  float secondsWaited = 0;
};

}  // namespace engine
