#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace engine {
class Button;
class Image;
class ProgressBar;
}  // namespace engine

namespace game {

class RewardSlot;
class TextStyle;
struct DailyTaskObj;

/// One of the day's tasks: how far it has come, what it pays, and a button that leads to where it
/// is done, or claims it. An unfinished task can be swapped for another of its group.
///
/// A row keeps to its task by id, because the day's list re-sorts whenever a counter moves.
class DailyTaskItem final : public Component {
 public:
  /// Shows the task at `index` of the day's list.
  void InitData(int index);
  /// After the day rolled over.
  void ReInitData(int index);
  /// Draws the row for its task as it stands now.
  void CheckData();
  void UpdateUIbtnRefreshClaim();
  /// Swaps the task for another of its group, paid with a video or gems.
  void ClickbtnRefesh();
  void ClickBtnClaim();
  /// Leads the player to where the task is done.
  void checkGO();

  int GetIDTask() const { return idTask; }
  bool IsClaiming() const { return isClaim; }

  void Describe(Attributes& attributes) override { attributes.Add("index", index); }

 private:
  void Copy(const DailyTaskObj& task);
  void onShowLock();
  void onShowUnLock();
  void SetCompleted();
  void ClickMain();
  Routine AfterClaim();
  void AnimMoveAchie();
  void StartSelectNewTask();
  /// What a refresh would choose from, in order, without choosing.
  std::vector<int> Candidates() const;
  void NewInitData(int newTask);
  int Group() const;

  Bound<TextStyle> txtName{this, "txtName"};
  Bound<ProgressBar> process{this, "process"};
  Bound<TextStyle> txtProcess{this, "txtProcess"};
  Bound<TextStyle> txtMetal{this, "txtMetal"};
  Bound<RewardSlot> slot{this, "slot"};
  Bound<Node> objChoose{this, "objChoose"};
  Bound<Button> btnClaim{this, "btnClaim"};
  Bound<Node> btnBlue{this, "btnBlue"};
  Bound<Node> btnGreen{this, "btnGreen"};
  Bound<TextStyle> txtClaim{this, "txtClaim"};
  Bound<Button> btnRefesh{this, "btnRefesh"};
  Bound<Node> refreshByVideo{this, "refreshByVideo"};
  Bound<Node> refreshByGems{this, "refreshByGems"};
  Bound<TextStyle> txtRefesh{this, "txtRefesh"};
  Bound<Image> imgVideo{this, "imgVideo"};
  Bound<TextStyle> txtNumRefresh{this, "txtNumRefresh"};
  Handler onMain{this, "ClickMain", &DailyTaskItem::ClickMain};
  Handler onRefresh{this, "Refresh", &DailyTaskItem::ClickbtnRefesh};

  int index = 0;  ///< Its place in the day's list when the popup opened.
  int idTask = 0;
  int Goal = 0;
  int Metal = 0;  ///< Medals.
  REWARD_TYPE rewardType{};
  int numReward = 0;
  int scoreCurrent = 0;
  bool isClaim = false;             ///< From the claim's tap until the row has gone to the bottom.
  std::vector<int> lstIDCanSelect;  ///< What this row's refreshes have queued.
};

}  // namespace game
