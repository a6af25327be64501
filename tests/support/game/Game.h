#pragma once

#include <gmock/gmock.h>

#include "game/core/Engine.h"
#include "tests/support/game/Save.h"
#include "tools/drive/Driver.h"

namespace game {

using tools::kNoScene;
using tools::kSandboxScene;
using tools::kStartScene;

/// The window shapes that every screen is checked at: 16:9, 4:3 and a tall phone's 19.5:9.
inline constexpr Vec2 kWindowShapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};

/// The real game, driven by a test. A problem that the test has not taken fails it.
class Game : public tools::Driver {
 public:
  /// Writes the save and runs the first frame. To restart, make a second game on the same
  /// `launch.dataFolder`.
  explicit Game(const Save& save = {}, const Options& options = {});
  ~Game();

  /// Starts in the sandbox scene: the managers and an empty canvas.
  static Game Sandbox(const Save& save = {}) { return Game{save, {.scene = kSandboxScene}}; }

  /// Starts in the level scene, at the goal banner. The steps of `changes` run once the stage is
  /// selected, so they can alter it as well as the save.
  static Game Level(StageId stage, const Save& changes = {}, Vec2 windowSize = {1280, 720}) {
    const auto prepare = [=] {
      tools::PrepareSaveFor(stage);
      tools::ReadyStage(stage);
      changes.Write();
    };
    return Game{Save{}.With(prepare), {.size = windowSize, .scene = tools::kLevelScene}};
  }

  /// For a test that provokes one.
  std::vector<std::string> TakeProblems();
};

}  // namespace game
