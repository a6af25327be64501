#pragma once

#include "game/core/RunValue.h"

namespace game {

/// The testers' window.
class CheatForQA {
 public:
  /// The content version file's switch.
  static inline int& isFlagTestbtn = RunValue(0);
  /// This device is listed as a tester's.
  static inline bool& isDebugAndroid = RunValue(false);
};

}  // namespace game
