#pragma once

#include "game/core/Engine.h"

namespace game {

class GameManage;
class LevelEnding;

/// Watches a running level, and tells its ending when the condition is broken or when the time or
/// the customers have run out.
class LevelClock final : public Component {
 public:
  /// Does nothing if it is running.
  void Start();
  void Stop();

 private:
  void CountDownTimer();
  void CountSeconds();
  void EndgameLevelTime();
  void CheckEndGame();

  Bound<GameManage> level{this, "GameManage"};
  Bound<LevelEnding> ending{this, "ending"};
  float countSeconds = 0;  ///< How much of the current second has gone.
};

}  // namespace game
