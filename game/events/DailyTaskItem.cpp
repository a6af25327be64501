/*
 * Runs one row of the daily tasks, from its progress through its claim to its place at the bottom
 * of the list. CheckData picks one of three looks from the stored score and claim, and the main
 * button claims a finished task or leads to where an unfinished one is played. A claim waits for
 * the reward box to close before the bar and the rows move. An unfinished task can be swapped for
 * another of its group, for a video or for gems, and the swap is written to Prefs and to
 * GameSetting::LstDailyObj alike. While isClaim is set the row ignores taps.
 */
#include "game/events/DailyTaskItem.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "engine/text/Phrase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tables.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/DailyTaskController.h"
#include "game/map/ManageLevel.h"
#include "game/map/ObjectMap.h"
#include "game/maphub/ButtonMap.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardPopup.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(DailyTaskItem);

namespace {

using namespace PlayerPrefKey;

constexpr float kFillThatLooksGood = 0.4f;
// The distance that a row moves up when one above it leaves; it has to match the spacing of the
// list.
constexpr float kRowPitch = 130;
constexpr float kLeaveSeconds = 0.5f;
constexpr char kRefreshItem[] = "RefreshDailyTask";
constexpr char kRefreshVideo[] = "ReFresh DaityTask";

std::string Key(const char* stem, int number) { return stem + std::to_string(number); }

/// Where the player's current restaurant is, by world and the highest level reached.
int CurrentRestaurant() {
  // Level 31 gives restaurant 3, or 6 in world 2; level 61 gives 4 or 7.
  const int level = GameData::OnGetLevel();
  if (GameSetting::IDWorldMap == 2) return level < 31 ? 5 : level < 61 ? 6 : 7;
  return level < 11 ? 1 : level < 31 ? 2 : level < 61 ? 3 : 4;
}

enum class Go { Nowhere, Upgrades, Resort, Map, NextLevel };

// Tasks 1 to 32 without a case of their own lead to the next level: 8 does, while 33 leads nowhere
// and leaves the popup open.
Go WhereToGo(int task) {
  switch (task) {
    case 5:
    case 6:
      return Go::Upgrades;
    case 11:
    case 12:
    case 29:
    case 30:
      return Go::Resort;
    case 7:
    case 9:
    case 10:
    case 20:
    case 31:
    case 32:
      return Go::Map;
    default:
      return task >= 1 && task <= 32 ? Go::NextLevel : Go::Nowhere;
  }
}

// The pointer goes into GameSetting::LstDailyObj, so use it before that list can change. It is
// null for a task that is not one of today's.
DailyTaskObj* TodayTask(int idTask) {
  const auto found = std::ranges::find(GameSetting::LstDailyObj, idTask, &DailyTaskObj::idTask);
  return found == GameSetting::LstDailyObj.end() ? nullptr : &*found;
}

}  // namespace

void DailyTaskItem::InitData(int listIndex) {
  // A row without a task hides, and shows again if a later day has one for it.
  if (listIndex < 0 || listIndex >= std::ssize(GameSetting::LstDailyObj)) {
    return GetNode().SetActive(false);
  }
  GetNode().SetActive(true);
  Copy(GameSetting::LstDailyObj[listIndex]);
  CheckData();
}

void DailyTaskItem::ReInitData(int listIndex) {
  isClaim = false;
  lstIDCanSelect.clear();
  // The row may have been shrinking after a claim when the day ended.
  GetNode().SetScale(1);
  InitData(listIndex);
}

void DailyTaskItem::Copy(const DailyTaskObj& task) {
  idTask = task.idTask;
  Goal = task.Goal;
  Metal = task.Metal;
  rewardType = task.rewardType;
  numReward = task.numReward;
  GetNode().name = fmt::format("task{}", idTask);  // For finding a task's row among the others.
  // The score comes from storage and not from the task passed in, so NewInitData has to delete the
  // old score before it calls this.
  scoreCurrent = GameSetting::GetScoreDailyTask(idTask);
  txtName->SetTerm(fmt::format("DailyTask/DailyName{}", idTask), {{"0", std::to_string(Goal)}});
}

void DailyTaskItem::CheckData() {
  scoreCurrent = GameSetting::GetScoreDailyTask(idTask);
  slot->Show({rewardType, numReward});
  txtMetal->ChangeContent(Metal);
  // The score is tested before the claim, so a row shows as claimed only while its stored score
  // still meets the goal.
  if (scoreCurrent < Goal) return onShowLock();
  if (DailyTaskDay::IsTaskClaimed(idTask)) return SetCompleted();
  onShowUnLock();
}

void DailyTaskItem::onShowLock() {
  // A goal of 0 would divide by zero. A score of 2 out of 5 fills 0.4, just enough for the green
  // text; 1 out of 5 stays grey.
  const float fill = static_cast<float>(scoreCurrent) / std::max(Goal, 1);
  process->GetNode().SetActive(true);
  process->SetValue(fill);
  txtProcess->ChangeContent(fmt::format("{}/{}", scoreCurrent, Goal));
  txtProcess->ChangeStyleText(fill >= kFillThatLooksGood ? TYPE_TEXT::ButtonGreen
                                                         : TYPE_TEXT::ButtonGrey);
  btnClaim->SetActive(true);
  btnBlue->SetActive(true);
  btnGreen->SetActive(false);
  txtClaim->ChangeStyleText(TYPE_TEXT::ButtonBlue);
  txtClaim->SetPhrase(Phrase{"Goto"}.Then(" >>"));
  btnRefesh->SetActive(true);
  objChoose->SetActive(false);
}

void DailyTaskItem::onShowUnLock() {
  process->GetNode().SetActive(true);
  process->SetValue(1);
  // A task keeps counting after it is done; "11/2" would read as a mistake.
  txtProcess->ChangeContent(fmt::format("{}/{}", std::min(scoreCurrent, Goal), Goal));
  txtProcess->ChangeStyleText(TYPE_TEXT::ButtonGreen);
  btnClaim->SetActive(true);
  btnBlue->SetActive(false);
  btnGreen->SetActive(true);
  txtClaim->ChangeStyleText(TYPE_TEXT::ButtonGreen);
  txtClaim->SetTerm("Clam");
  // A finished task can only be claimed, not swapped.
  btnRefesh->SetActive(false);
  objChoose->SetActive(false);
}

void DailyTaskItem::SetCompleted() {
  process->GetNode().SetActive(false);
  btnClaim->SetActive(false);
  btnRefesh->SetActive(false);
  objChoose->SetActive(true);
}

void DailyTaskItem::ClickMain() {
  if (isClaim) return;
  // Reads the stored score again, since the row's own copy is only as fresh as the last CheckData.
  if (GameSetting::GetScoreDailyTask(idTask) >= Goal) return ClickBtnClaim();
  checkGO();
}

void DailyTaskItem::ClickBtnClaim() {
  if (BoxReward2020::Instance || isClaim) return;
  if (DailyTaskDay::IsTaskClaimed(idTask) || GameSetting::GetScoreDailyTask(idTask) < Goal) return;
  // Stays set until the row has reached its new place, so that further taps cannot claim or swap
  // in the meantime.
  isClaim = true;
  // Stored before the reward is granted, so that the task already counts as claimed when anything
  // reacts to the grant.
  Prefs::SetString(Key(DONE_DAILY_TASK, idTask), "ok");
  if (DailyTaskObj* task = TodayTask(idTask)) task->perDone = -1;

  const Reward reward{rewardType, numReward};
  RewardList rewards{{REWARD_TYPE::Medal, Metal}};
  // A type outside this list is neither granted nor shown in the box, so a new type of reward has
  // to be added here too.
  const bool listed = reward.type == REWARD_TYPE::HeartIntiny ||
                      reward.type == REWARD_TYPE::Coins || reward.type == REWARD_TYPE::Gems ||
                      IsBoost(reward.type);
  if (listed) {
    DailyTaskDay::Grant(reward);
    rewards.push_back(reward);
  }
  UIController::InitMiniTopbar(reward.type == REWARD_TYPE::Coins, reward.type == REWARD_TYPE::Gems,
                               IsBoost(reward.type), reward.type == REWARD_TYPE::HeartIntiny);
  BoxReward2020::Reveal(rewards);
  Signals().dailyTasksChanged();
  StartRoutine(AfterClaim());
}

// Once the box has gone, the bar takes the claim and the row makes its way to the bottom.
Routine DailyTaskItem::AfterClaim() {
  co_await Until([] { return !BoxReward2020::Instance; });
  if (const Ref<DailyTaskController> popup = DailyTaskController::Instance) {
    popup->AnimProcess(true);
  }
  // Needs the row's old place among its siblings, so it comes before BringToFront. Both movements
  // wait and run for kLeaveSeconds, so the gap closes just as the row vanishes.
  AnimMoveAchie();
  co_await Tween(GetNode()).Scale(0, kLeaveSeconds).Delay(kLeaveSeconds);
  // At full size again before it becomes the last sibling; CheckData then draws it as claimed.
  GetNode().SetScale(1);
  GetNode().BringToFront();
  CheckData();
  isClaim = false;
}

void DailyTaskItem::AnimMoveAchie() {
  const Node& parent = *GetNode().Parent();
  const int from = GetNode().SiblingIndex();
  for (Node* row : parent.Children()) {
    // Only visible rows after this one move: a row at -390 goes to -260.
    if (row->SiblingIndex() <= from || !row->IsActiveSelf()) continue;
    const float y = row->position.y + kRowPitch;
    Tween(*row).MoveY(y, kLeaveSeconds).Delay(kLeaveSeconds);
  }
}

void DailyTaskItem::checkGO() {
  AudioManage::PlayButtonClick();
  const Ref<DailyTaskController> popup = DailyTaskController::Instance;
  switch (WhereToGo(idTask)) {
    case Go::Nowhere:
      return;
    case Go::Upgrades:
      // The upgrades open before the popup closes, because Close looks for them to decide whether
      // the map's bars come back.
      if (ObjectMap::Instance) ObjectMap::Instance->OnClickUpgradeRes(CurrentRestaurant());
      if (popup) popup->ClosedPopupWhenGoUpgade();
      return;
    case Go::Resort:
      // The wheel stands in the resort; without a resort the map is the nearest place.
      if (ButtonMap::Instance && UIController::InitMissionNew.Exists()) {
        ButtonMap::Instance->ClickResortOrChooser();
      }
      break;
    case Go::Map:
      break;
    case Go::NextLevel:
      GameSetting::isFirstTimeLoginGame = true;
      ManageLevel::isBreakLevelDifferentGroup = true;
      if (ManageLevel::Instance) ManageLevel::Instance->CheckSomeStepOrAutoSelectLevel();
      break;
  }
  if (popup) popup->ClosedPopup();
}

// The count of watched videos is shared by all rows, so after a video the controller calls this on
// each of them. If NumAds were 3, the button would show (0/3) to (2/3) and, after the third video,
// the price.
void DailyTaskItem::UpdateUIbtnRefreshClaim() {
  const DailyTaskRefresh& price = ConnectDB::DailyTaskRefresh;
  const int watched = Prefs::GetInt(DAILYTASK_NUM_WATCHED_F5);
  const bool byVideo = watched < price.NumAds;
  refreshByVideo->SetActive(byVideo);
  refreshByGems->SetActive(!byVideo);
  const TYPE_TEXT look = byVideo ? TYPE_TEXT::ButtonBlue : TYPE_TEXT::ButtonYellow;
  txtRefesh->ChangeStyleText(look);
  txtNumRefresh->ChangeStyleText(look);
  if (byVideo) {
    imgVideo->SetSprite(Resources::LoadSprite("ui/video"));
    txtNumRefresh->ChangeContent(fmt::format("({}/{})", watched, price.NumAds));
    return;
  }
  imgVideo->SetSprite(RewardIcon(price.Typeprice));
  txtNumRefresh->ChangeContent(price.Numprice);
}

void DailyTaskItem::ClickbtnRefesh() {
  if (isClaim || BoxReward2020::Instance) return;
  // Paying for a swap that has nothing to swap to would take the price for nothing.
  if (Candidates().empty()) return;
  const DailyTaskRefresh& price = ConnectDB::DailyTaskRefresh;
  if (Prefs::GetInt(DAILYTASK_NUM_WATCHED_F5) < price.NumAds) {
    Videos::Watch(*this, kRefreshVideo, [this] {
      // Reads the count when the video has been watched instead of keeping the one from the tap.
      // The rows are updated after it is stored, since they read it from Prefs.
      Prefs::SetInt(DAILYTASK_NUM_WATCHED_F5, Prefs::GetInt(DAILYTASK_NUM_WATCHED_F5) + 1);
      if (const Ref<DailyTaskController> popup = DailyTaskController::Instance) {
        popup->UpdateUibtnRefreshItem();
      }
      StartSelectNewTask();
    });
    return;
  }
  UIController::InitMiniTopbar(false, true, false, false);
  if (price.Typeprice != REWARD_TYPE::Gems) return;
  // With a price of 10 and 4 gems, the shop opens for the missing 6 and the task stays as it is.
  const int missing = price.Numprice - GameConstan::GetGem();
  if (missing > 0) return UIController::InitShopAI(missing);
  GameConstan::AddGem(kRefreshItem, kRefreshItem, kRefreshItem, -price.Numprice);
  MyFirebaseTracking::ClickBuyItem(kRefreshItem, kRefreshItem, false);
  AudioManage::PlayButtonUpgrade();
  StartSelectNewTask();
}

int DailyTaskItem::Group() const {
  for (const auto& [group, rows] : ConnectDB::_tableDailyTask) {
    if (std::ranges::find(rows, idTask, &TableDailyTask::IdTask) != rows.end()) return group;
  }
  // The task is in no group of the table.
  return 0;
}

// The first swap offers the group's other tasks in the table's order; each later one takes the task
// that has waited longest and queues the one that it replaces.
std::vector<int> DailyTaskItem::Candidates() const {
  const int group = Group();
  const auto rows = ConnectDB::_tableDailyTask.find(group);
  if (rows == ConnectDB::_tableDailyTask.end()) return {};
  const std::vector<int>& queued = GameSetting::lstIDSelectedDailytask[group];
  // In a group of 1, 2, 3 and 4 with task 1 showing, the first swap offers 2, 3, 4 and takes 2.
  // The next starts from the queued 3, 4 and adds 1, the only task neither showing nor queued; it
  // takes 3 and leaves 4, 1.
  std::vector<int> candidates = lstIDCanSelect;
  for (const TableDailyTask& row : rows->second) {
    if (row.IdTask == idTask || std::ranges::find(queued, row.IdTask) != queued.end()) continue;
    candidates.push_back(row.IdTask);
  }
  return candidates;
}

void DailyTaskItem::StartSelectNewTask() {
  lstIDCanSelect = Candidates();
  if (lstIDCanSelect.empty()) return;
  const int chosen = lstIDCanSelect.front();
  lstIDCanSelect.erase(lstIDCanSelect.begin());
  // The row and GameSetting keep the same queue; Candidates reads both, one to start from and the
  // other to avoid listing a task twice.
  GameSetting::lstIDSelectedDailytask[Group()] = lstIDCanSelect;
  NewInitData(chosen);
}

void DailyTaskItem::NewInitData(int newTask) {
  const int group = Group();
  // Throws for an unknown group. StartSelectNewTask gets here only with a candidate, and
  // candidates come only from a group in the table.
  const auto& rows = ConnectDB::_tableDailyTask.at(group);
  const auto row = std::ranges::find(rows, newTask, &TableDailyTask::IdTask);
  if (row == rows.end()) return;
  // Stored as a row number from 1, like the pick of CheckRandomDaily: the third row is 3.
  Prefs::SetInt(Key(SHOW_DAILY_TASK, group), static_cast<int>(row - rows.begin()) + 1);
  Prefs::DeleteKey(Key(SCORE_TASK, idTask));
  // The new task may have a score left from earlier in the day; it has to start from zero.
  Prefs::DeleteKey(Key(SCORE_TASK, newTask));
  const int oldTask = idTask;
  const auto& all = GameSetting::lstTaskAllGroup[group];
  const auto task = std::ranges::find(all, newTask, &DailyTaskObj::idTask);
  if (task == all.end()) return;
  DailyTaskObj fresh = *task;
  fresh.scoreCurrent = 0;
  fresh.perDone = 0;
  // Today's list takes the new task in the old one's place, so that HasClaim looks at the new one.
  // It is found by the old number, as Copy is about to replace idTask.
  if (DailyTaskObj* old = TodayTask(oldTask)) *old = fresh;
  Copy(fresh);
  CheckData();
}

}  // namespace game
