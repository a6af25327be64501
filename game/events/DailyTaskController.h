#pragma once

#include <array>

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class ProgressBar;
class ScrollView;
}  // namespace engine

namespace game {

class DailyTaskItem;
class RewardSlot;
class TextStyle;

/// The screen of the day's eight tasks, with a bar of claimed tasks that opens three chests.
class DailyTaskController final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<DailyTaskController> Instance;
  /// The chests open at these numbers of claimed tasks.
  static constexpr std::array kChestAt{2, 4, 8};

  NamePopups GetNamePopup() const override { return NamePopups::DailyTask; }

  /// Rolls an ended day over before anything counts for its tasks: in the popup if it is
  /// showing, so that its rows and chests follow.
  static void RollOverBeforeScoring();
  /// Recounts the claimed tasks; the bar fills up to them, slowly if `runAnim`.
  void AnimProcess(bool runAnim);
  /// Opens a chest that its tasks have earned. The tutorial presses the first one.
  void ClaimGift(int chest);
  void ClosedPopup();
  /// The same, but the compact bar stays for the upgrade screen that comes next.
  void ClosedPopupWhenGoUpgade();
  /// Each row shows what its refresh costs now.
  void UpdateUibtnRefreshItem();
  /// The rows in their order on screen.
  std::vector<Ref<DailyTaskItem>> Rows() const;

  BoundList<Node> ButtonClaimGift{this, "ButtonClaimGift"};  ///< The chests.

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void CountTime();
  void ResetData();
  void ResetUIGift();
  void CheckGift();
  bool IsClaimable(int chest) const;
  void SetDefauftGift(int chest);
  void SetClaimActiveGift(int chest);
  void Wiggle(int chest, bool on);
  void TapChest(int chest);
  void ShowRewardGift(int chest);
  void HideBubbleReward();
  void FixScrollView();
  void Close(bool keepBar);
  void MedalLanded();

  Bound<ScrollView> scrollDaily{this, "scrollDaily"};
  Bound<Node> gridView{this, "gridView"};
  Bound<ProgressBar> process{this, "process"};
  Bound<TextStyle> txtNumberDone{this, "txtNumberDone"};
  Bound<TextStyle> TxtTime{this, "TxtTime"};
  BoundList<Node> imgCheck{this, "imgCheck"};
  BoundList<Image> imgChest{this, "imgChest"};  ///< Each wiggles while it can be opened.
  BoundList<Node> rays{this, "rays"};
  Bound<Node> Bubble{this, "Bubble"};
  BoundList<RewardSlot> LstRewardGift{this, "LstRewardGift"};
  Bound<Node> Medal{this, "Medal"};
  Handler onTapChest{this, "TapChest", &DailyTaskController::TapChest};
  Handler onClose{this, "ClosedPopup", &DailyTaskController::ClosedPopup};
  Handler onSample{this, "ShowSample", [this] { AnimProcess(false); }};

  int totalComplete = 0;
  bool anim = false;        ///< The chests have been drawn once.
  bool closed = false;      ///< A second close is ignored.
  int indexGiftClick = -1;  ///< The chest whose bubble shows, or -1.
};

}  // namespace game
