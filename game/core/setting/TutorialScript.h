#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonFields.h"
#include "game/core/RunValue.h"

namespace game {

/// One step of a level's tutorial. Its switches are 0 or 1.
struct StepTutorialLevel {
  int Step = 0;
  int indexCus1 = 0, indexCus2 = 0, indexCus3 = 0, indexCus4 = 0;  ///< Seats to fill first.
  int idFood1 = 0, idFood2 = 0;  ///< Dishes that start on the first two plates.
  int DontMoveCus = 0, pauseTimeWaitCus = 0;
  int WaitNextStep = 0;  ///< Ends by itself when the first station has cooked.
  int isFinish = 0;

  // The speech bubble.
  int ShowConverstion = 0, converPosx = 0, converPosy = 0;
  std::string Text;  ///< A term.
  float dir = 0;

  // The focus circles and the hand.
  int ShowCircle = 0, ShowHand = 0;
  int PosTarget1 = 0, PosTarget2 = 0;
  float ScaleTarget1x = 0, ScaleTarget1y = 0, ScaleTarget2x = 0, ScaleTarget2y = 0;

  // Whether a tap anywhere, or on the target, performs the action `idClick`.
  int ClickBlur = 0, clickTarget = 0, idClick = 0;

  JSON_FIELDS(Step, indexCus1, indexCus2, indexCus3, indexCus4, idFood1, idFood2, DontMoveCus,
              pauseTimeWaitCus, WaitNextStep, isFinish, ClickBlur, ShowConverstion, converPosx,
              converPosy, Text, dir, ShowCircle, ScaleTarget1x, ScaleTarget1y, PosTarget1,
              ScaleTarget2x, ScaleTarget2y, PosTarget2, ShowHand, clickTarget, idClick)
};

/// A row of the "Tutorials" table: the tutorial of one level.
struct StepTut {
  int Level = 0;  ///< Counted across the worlds.
  std::vector<game::StepTutorialLevel> StepTutorialLevel;
  JSON_FIELDS(Level, StepTutorialLevel)
};

struct Root {
  std::vector<StepTut> stepTuts;
};

namespace GameSetting {

/// The levels' tutorials, once `LoadJsonTutorials` has read them.
inline auto& myDeserializedCla = RunValue<Root>();

/// The tutorial of the level being played, done or not; null if it has none.
const StepTut* FindLevelTutorial();

}  // namespace GameSetting
}  // namespace game
