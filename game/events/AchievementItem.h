#pragma once

#include <array>
#include <string>

#include "game/core/Engine.h"

namespace engine {
class Button;
class Image;
class ProgressBar;
}  // namespace engine

namespace game {

class TextStyle;

/// One achievement: its tier in progress, how far it has come, and the claim of that tier's gems.
/// Tiers are claimed one at a time and in order. The row keeps to its achievement by id, since the
/// list re-sorts whenever a counter moves.
class AchievementItem final : public Component {
 public:
  /// Shows the achievement at `index` of the sorted list.
  void InitData(int index);
  /// Draws the tier that is in progress, or the completed look.
  void CheckData();
  void ClickBtnClaim();

  int Id() const { return archivnetType; }

 private:
  void SetUI(int score, const char* numeral);
  void SetCompleted(const char* numeral);
  void ShowTiers();
  Routine Reveal();
  Routine AnimItemNormal(int scoreNext);
  Routine AnimResort();

  Bound<Node> slide{this, "slide"};  ///< Everything that moves when the row changes its tier.
  Bound<Image> Bg{this, "Bg"};
  Bound<Image> iconCup{this, "iconCup"};
  Bound<TextStyle> txtNameNomal{this, "txtNameNomal"};
  Bound<TextStyle> txtContentNomal{this, "txtContentNomal"};
  Bound<TextStyle> textCompletedNomal{this, "textCompletedNomal"};
  Bound<ProgressBar> process{this, "process"};
  Bound<TextStyle> txtProcessNomal{this, "txtProcessNomal"};
  Bound<Button> btnClaim{this, "btnClaim"};
  Bound<Image> btnClaimFace{this, "btnClaimFace"};
  Bound<TextStyle> txtClaimNomal{this, "txtClaimNomal"};
  Bound<Node> glow{this, "glow"};
  Bound<Node> reward{this, "reward"};
  Bound<TextStyle> txtReward{this, "txtReward"};
  BoundList<Image> tiers{this, "tiers"};
  Handler onClaim{this, "Claim", &AchievementItem::ClickBtnClaim};

  int shownAt = 0;        ///< Its row in the list.
  int archivnetType = 0;  ///< The achievement's id.
  std::string name;       ///< The term of its name, which takes the tier's numeral.
  std::array<std::string, 5> content;
  std::array<int, 5> level{}, rewards{};
  int numAchievement = 0;
  int scoreCurrent = 0;
  int levelDone = 0;
  bool isClaimActive = false;
  bool isComplete = false;
  bool isClaim = false;  ///< From the claim's tap until the row shows its next tier.
  int rewardClaim = 0;
};

}  // namespace game
