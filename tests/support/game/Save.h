#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "tools/drive/StageSetup.h"

namespace game {

/// The progress that a test's player starts with, written before the first frame.
class Save {
 public:
  Save& With(std::function<void()> step) {
    steps.push_back(std::move(step));
    return *this;
  }

  Save& Pref(std::string key, engine::Prefs::Value value) {
    return With([=] { engine::Prefs::Set(key, value); });
  }

  /// A player who is due to play that stage, with all before it done.
  Save& AtLevel(int level, int stage = 1, int world = 1) {
    return With([=] { tools::PrepareSaveFor({world, level, stage}); });
  }

  void Write() const {
    for (const auto& step : steps) step();
  }

 private:
  std::vector<std::function<void()>> steps;
};

}  // namespace game
