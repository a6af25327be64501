#pragma once

#include <string>

#include "game/core/Engine.h"

namespace engine {
class Image;
class ProgressBar;
}  // namespace engine

namespace game {

class TextStyle;

/// "Level 12-2" for that stage of the selected level, or the bonus level's title.
std::string StageTitle(int stage);

/// What the pre-level and the lose screen tell of the selected stage: its stars, what each of them
/// brings, and its limit, goal and condition.
class StageCard final : public Component {
 public:
  void ShowStage();
  /// The tag before a level: the hard level's gems or the season pass's points, whichever is on.
  void ShowInfoSSP();

 private:
  void OnEnabled() override { StartRoutine(animkeyCard()); }
  void LoadStateRank(int starsWon);
  void LoadTarget();
  void OnSetGoalLevel();
  void ShowInfoHardLevel(bool isShown);
  void ShowInfoGoal(int slot);
  Routine animkeyCard();
  Routine Pulse(Ref<Node> marker, std::string_view outline);

  Bound<TextStyle> txtLevel{this, "txtLevel"};
  Bound<Node> objRank{this, "objRank"};
  Bound<Node> objInfoBonus{this, "objInfoBonus"};
  Bound<Image> imgWorld{this, "imgWorld"};
  // One for each stage, but for the gems, which the first lacks.
  BoundList<Image> LstImgrank{this, "LstImgrank"};
  BoundList<Node> LstObjKey{this, "LstObjKey"};
  BoundList<Node> lstObjCard{this, "lstObjCard"};
  BoundList<Node> lstGemRank{this, "lstGemRank"};
  Bound<ProgressBar> ProcessRank{this, "ProcessRank"};

  /// The goal, the limit and the condition.
  BoundList<Node> goalSlots{this, "goalSlots"};
  Bound<Image> imgGoal1{this, "imgGoal1"};
  Bound<TextStyle> txtGoal1{this, "txtGoal1"};
  Bound<Image> imgTarget{this, "imgTarget"};
  Bound<TextStyle> txtTarget{this, "txtTarget"};
  Bound<Image> imgGoal2{this, "imgGoal2"};

  Bound<Node> HardLevelGroup{this, "HardLevelGroup"};
  Bound<TextStyle> txtRewardHard{this, "txtRewardHard"};
  Bound<Node> SSPGroup{this, "SSPGroup"};
  Bound<TextStyle> txtSSpoint{this, "txtSSpoint"};
  Handler onGoalInfo{this, "ShowInfoGoal", &StageCard::ShowInfoGoal};

  std::string tips[3];  ///< For each of `goalSlots`.
};

}  // namespace game
