#pragma once

#include "game/core/Engine.h"
#include "game/core/Enums.h"

namespace game {

class GameManage;

/// Decides how a run ends: a win, an offer to go on, a second chance or a loss.
class LevelEnding final : public Component {
 public:
  /// The last customer has gone.
  void EndGame();
  /// Stops play and shows what went wrong. The second chance follows, or the loss if that is spent.
  void BreakCondition(LEVEL_TYPE condition);

  void Win();
  void InitGameLose(int typelost);
  void InitNeedBuyTimer();
  /// No result that is on its way arrives.
  void Discard();

  /// An ending has been decided or is on its way, so no other may start.
  bool IsUnderWay() const;

 private:
  Routine Settle();
  void OnCheckInitBoostNM();
  Routine startAnimGameWin();
  void InitGameWin();
  Routine OnShowChancePopup(LEVEL_TYPE condition);
  Routine OnShowGameLost();
  Routine LoseOnResume(int typelost);
  void ShowFailure(LEVEL_TYPE condition);
  void ConditionBurn();
  void ClearRestaurant();

  Bound<GameManage> level{this, "GameManage"};
  RoutineHandle pending;
};

}  // namespace game
