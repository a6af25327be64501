#pragma once

#include "game/core/setting/TutorialScript.h"
#include "game/tutorials/TutorialRunner.h"

namespace game {

/// Plays a level's own script, its row of the table "Tutorials", as the restaurant opens.
class BaseTutorial final : public TutorialRunner {
 public:
  /// Starts that of the level being played, if it has one.
  static void InitStep();

 private:
  friend class TutorialRunner;
  void Prepare(const StepTut& row, std::string completionKey);
  Routine Play() override;
  bool IsDue() const override;

  Routine PlayStep(StepTutorialLevel step);
  Routine SetActionCallback(StepTutorialLevel step);

  std::vector<StepTutorialLevel> steps;
  std::string key;
};

}  // namespace game
