/*
 * Gives the game's core tests a running app, the save and a listener for signals, with the date
 * and the world set alike before each test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"

namespace game {

/// A fresh install in the first world, on a simulated clock.
class CoreTest : public testing::Test {
 protected:
  CoreTest() {
    WallClock::Simulate(DateTime::Of(2030, 1, 10, 12));
    GameSetting::IDWorldMap = 1;
  }

  // Both ends count: Win(1, 3, 5, 2) sets levels 3, 4 and 5. A last below first sets none.
  void Win(int world, int first, int last, int stage) {
    for (int level = first; level <= last; ++level) save.SetLevelStage(world, level, stage);
  }

  App app;
  DataManager& save = DataManager::GetInstance();
  Object listener;
};

}  // namespace game
