#pragma once

#include <vector>

#include "game/core/RunValue.h"
#include "game/data/RewardType.h"
#include "game/data/save/DataDecorateSync.h"
#include "game/data/tables/DecorationRows.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class itemmission;

/// The resort's work list: up to three objects of the current phase, each with its card price and
/// a button that takes the player to its look picker; over them the current big mission, and on a
/// second tab the day's videos for a reward. `UIController::InitMissionNew` opens it.
class MissionController final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<MissionController> Instance;
  /// The open area's mission progress, one entry per object in id order. The objects change it in
  /// place and store it.
  static inline auto& processMissions = RunValue<std::vector<ProcessMission>>();
  /// A build has counted towards the big missions since the popup last looked, so that it can play
  /// the bar's growth. Cleared when the resort closes.
  static inline bool& UserinteractMission = RunValue(false);

  NamePopups GetNamePopup() const override { return NamePopups::MissionNew; }
  void Hide() override;

  /// 0 is the list of missions, 1 the videos.
  void SetTab(int indextab);
  void UpdateUIMSB();
  void ClaimMSB();
  void UpdateUIbtn();
  void ClickBtnWatch();
  void clickBtnContact();
  void ClickBtnUpdate();
  void SetActivebtnUpdate();

  /// Grants one big-mission reward if `isReward`, and lists it for a popup. Gives whether the type
  /// is one that a big mission can pay.
  bool RewardMSB(REWARD_TYPE type, int number, bool isReward);
  /// Whether one more video may be watched today.
  static bool CanWatchAds();

  /// `btnDoit` of the first mission in the list, for the tutorial to point at.
  Ref<Node> firstDoIt;
  std::vector<MisionData> Missions;
  std::vector<Ref<itemmission>> lstItemmissionClone;
  /// A card is on its way to a mission: no other mission and no claim is taken meanwhile.
  bool FlyingCard = false;
  bool showItemAds = false;
  int indexCurrentMSB = -1;
  /// The card that flies from the bar to a mission; kept hidden, and copied for each flight.
  Bound<Node> prefabImgCardEffect{this, "prefabImgCardEffect"};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void LoadMissions();
  void ChooseRows();
  void CreateRow(const MisionData& mission);
  void EventHide();
  /// For the gallery: the seaside's first missions, as a new player sees them.
  void ShowSample();
  void WatchAds();
  void RewardAds();
  Routine CreateDataBoxReward(RewardList rewards, bool isReward);
  /// The big-mission bar, from `from` to `to`, with the claim button glowing once it is full.
  void AnimateBar(float from, float to, bool isFull);

  Bound<Node> Viewport{this, "Viewport"};
  Bound<Node> itemWatchAds{this, "itemWatchAds"};
  BoundList<Node> lstBtnTabInbox{this, "lstBtnTabInbox"};
  Bound<Node> txtRestaurantCompleted{this, "txtRestaurantCompleted"};
  Bound<Node> btnToDo{this, "btnToDo"};
  Bound<Node> btnInbox{this, "btnInbox"};
  Bound<Node> btnContact{this, "btnContact"};
  Bound<Node> btnUpdateVersion{this, "btnUpdateVersion"};
  Bound<Label> txtUpdateVersion{this, "txtUpdateVersion"};
  BoundList<Image> imgAvarDecorate{this, "imgAvarDecorate"};
  Bound<Button> btnRewardMSB{this, "btnRewardMSB"};
  Bound<Label> txtProcessMSB{this, "txtProcessMSB"};
  Bound<ProgressBar> imgBarMSB{this, "imgBarMSB"};
  Bound<Node> imgLight{this, "imgLight"};
  Bound<Button> btnWatchAds{this, "btnWatchAds"};
  Bound<Node> watchUsedUp{this, "watchUsedUp"};
  Handler onToDo{this, "ClickToDo", [this] { SetTab(0); }};
  Handler onInbox{this, "ClickInbox", [this] { SetTab(1); }};
  Handler onClaim{this, "ClaimMSB", &MissionController::ClaimMSB};
  Handler onWatch{this, "ClickBtnWatch", &MissionController::ClickBtnWatch};
  Handler onContact{this, "clickBtnContact", &MissionController::clickBtnContact};
  Handler onUpdate{this, "ClickBtnUpdate", &MissionController::ClickBtnUpdate};
  Handler onSample{this, "ShowSample", &MissionController::ShowSample};

  RewardList Rewards, ReviewReward, RewardsAds;
  bool isClick = false;
  int tab = 0;
  TweenHandle rotionlight;
};

/// One mission of the list: the object's picture, its name, its price in cards and the button that
/// flies a card to it and opens its look picker.
class itemmission final : public Component {
 public:
  void UpdateUI(const std::string& content, int Numcard);
  void LoadIcon();
  void ClickDoit();

  int ID = 0;
  int bundlepack = 1;
  int numberCard = 0;

  Bound<Button> btnDoit{this, "btnDoit"};

 private:
  Routine FlyCard(Ref<Node> card);
  void OpenPicker();

  Bound<Label> txtHeader{this, "txtHeader"};
  Bound<Label> txtNumberCard{this, "txtNumberCard"};
  Bound<Image> imgIcon{this, "imgIcon"};
  Bound<Image> imgCard{this, "imgCard"};
  Bound<Node> body{this, "body"};  ///< What slides away once the card has landed.
  Handler onDoit{this, "ClickDoit", &itemmission::ClickDoit};
};

}  // namespace game
