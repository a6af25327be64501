/*
 * Runs the popup of the day's tasks: rows of tasks, a countdown to the end of the day, and a bar
 * of claimed tasks with chests along it. AnimProcess recounts the claims into totalComplete, moves
 * the bar and then has CheckGift redraw the chests, which therefore follow the bar. A tap on a
 * chest either claims it or shows its contents in a bubble. CountTime compares the stored end of
 * the day with the clock, and once that has passed ResetData brings in new tasks and redraws the
 * popup in place.
 */
#include "game/events/DailyTaskController.h"

#include "engine/assets/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/DailyTaskItem.h"
#include "game/events/EventCountdown.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/BoxReward2020.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Pulses.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/NamePopups.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardPopup.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(DailyTaskController);

namespace {

constexpr int kTasksADay = 8;
constexpr float kBarSeconds = 0.5f;
constexpr float kBubbleSeconds = 3;
constexpr float kBubbleAbove = 60;
constexpr Sound kChestSounds[] = {{"task_chest1"}, {"task_chest2"}, {"task_chest3"}};
constexpr Sound kMedalSound{"medal_won"};

/// The bar is not even, so that its second, fourth and eighth steps meet the chests.
float FillFor(int claimed) {
  // One claim fills 0.175 and four fill 0.54; from the fifth on each claim is an even eighth, so
  // five give 0.625 and eight a full bar. A negative count reads as none, a count above eight as
  // eight.
  constexpr float kFirstSteps[] = {0, 0.175f, 0.291f, 0.375f, 0.54f};
  if (claimed < std::ssize(kFirstSteps)) return kFirstSteps[std::max(claimed, 0)];
  return std::min(claimed, kTasksADay) * 0.125f;
}

/// Where the bar stood before the last claim, so that a claim fills only its own step.
float FillBefore(int claimed) {
  constexpr float kFirstMarks[] = {0, 0, 0.125f, 0.291f, 0.375f, 0.54f};
  if (claimed < std::ssize(kFirstMarks)) return kFirstMarks[std::max(claimed, 0)];
  return (std::min(claimed, kTasksADay) - 1) * 0.125f;
}

}  // namespace

void DailyTaskController::OnCreated() {
  Instance = this;
  Signals().dailyTasksScreen = Lifetime();
  // The rows copy their tasks from GameSetting::LstDailyObj, so the day's data is set up before
  // InitData runs on them.
  ConnectDB::LoadDataFreshDailyTask();
  DailyTaskDay::CheckRandomDaily();
  GameSetting::OnSetdataDailyTask();
  RewardTargets::Get().medal = Medal.Get();
  RewardTargets::Get().landed.Add(this, [this](REWARD_TYPE type) {
    if (type == REWARD_TYPE::Medal) MedalLanded();
  });
  Bubble->SetActive(false);
  for (const Ref<Node>& tick : imgCheck) tick->SetActive(false);
  for (int chest = 0; chest < std::ssize(imgChest); ++chest) Wiggle(chest, false);
  const auto rows = Rows();
  for (int i = 0; i < std::ssize(rows); ++i) rows[i]->InitData(i);
  UpdateUibtnRefreshItem();
}

void DailyTaskController::OnStarted() {
  StartTimer("CountTime", 0, 1, [this] { CountTime(); });
  FixScrollView();
}

void DailyTaskController::OnDestroyed() {
  // Cleared only while it is still this popup's medal, so that a target set by a later popup
  // survives.
  if (RewardTargets::Get().medal == Medal.Get()) RewardTargets::Get().medal = nullptr;
}

void DailyTaskController::RollOverBeforeScoring() {
  if (!DailyTaskDay::IsOver()) return;
  // ResetData sends dailyTasksChanged itself, so the signal below is for the case without a popup.
  if (const Ref<DailyTaskController> popup = Instance) return popup->ResetData();
  DailyTaskDay::RollOverIfDue();
  Signals().dailyTasksChanged();
}

// A claimed row is moved among its siblings, so an index here is the row's present place, not the
// one it had when the popup opened.
std::vector<Ref<DailyTaskItem>> DailyTaskController::Rows() const {
  std::vector<Ref<DailyTaskItem>> rows;
  for (Node* child : gridView->Children()) {
    if (DailyTaskItem* row = child->Get<DailyTaskItem>()) rows.emplace_back(row);
  }
  return rows;
}

// Runs at once and then every second. It is also the last step of ResetData, which shows the new
// day's time without waiting for the next tick; the rollover must have stored an end that lies
// ahead by then, or the two would call each other again.
void DailyTaskController::CountTime() {
  const auto end = DateTime::Parse(Prefs::GetString(PlayerPrefKey::COUNT_TIME_DAILYTASK));
  if (!end) return;  // The day cannot end from here; the map will roll it over.
  if (*end - WallClock::Now() <= TimeSpan{}) return ResetData();
  TxtTime->ChangeContent(EventCountdown::Clock(*end - WallClock::Now()));
}

// The day is over while the player looks at it: new tasks, a new set of chests, an empty bar.
void DailyTaskController::ResetData() {
  DailyTaskDay::RollOver();
  ResetUIGift();
  const auto rows = Rows();
  for (int i = 0; i < std::ssize(rows); ++i) rows[i]->ReInitData(i);
  UpdateUibtnRefreshItem();
  AnimProcess(false);
  scrollDaily->SetNormalisedPosition({0, 1});
  Signals().dailyTasksChanged();
  CountTime();
}

void DailyTaskController::ResetUIGift() {
  process->SetValue(0);
  HideBubbleReward();
  for (int chest = 0; chest < std::ssize(ButtonClaimGift); ++chest) {
    Wiggle(chest, false);
    ButtonClaimGift[chest]->Require<Button>().interactable = true;
    imgCheck[chest]->SetActive(false);
    imgChest[chest]->SetSprite(
        Resources::LoadSprite(fmt::format("events/task-chest{}", chest + 1)));
  }
  txtNumberDone->SetActive(true);
  txtNumberDone->ChangeContent(fmt::format("0/{}", kTasksADay));
}

void DailyTaskController::FixScrollView() {
  if (!anim) {
    AnimProcess(false);
    anim = true;
  }
  scrollDaily->SetNormalisedPosition({0, 1});
}

// The count changes at once, even when the bar fills slowly, so a chest can be claimed by a tap
// before it starts to wiggle. With the fourth claim the bar runs from 0.375 to 0.54 in half a
// second, and only then does the second chest light up.
void DailyTaskController::AnimProcess(bool runAnim) {
  totalComplete = DailyTaskDay::Claimed();
  txtNumberDone->ChangeContent(fmt::format("{}/{}", totalComplete, kTasksADay));
  txtNumberDone->SetActive(totalComplete < kTasksADay);
  if (!runAnim) {
    process->SetValue(FillFor(totalComplete));
    return CheckGift();
  }
  process->SetValue(FillBefore(totalComplete));
  process->SetValue(FillFor(totalComplete), kBarSeconds);
  After(kBarSeconds, [this] { CheckGift(); });
}

// Works from the count of the last AnimProcess, so a claim that has not reached the bar yet opens
// nothing. With four claimed, chests 0 and 1 are earned and chest 2 waits for eight. The index
// must be within kChestAt.
bool DailyTaskController::IsClaimable(int chest) const {
  return totalComplete >= kChestAt[chest] && !DailyTaskDay::IsChestClaimed(chest);
}

void DailyTaskController::CheckGift() {
  for (int chest = 0; chest < std::ssize(ButtonClaimGift); ++chest) {
    if (IsClaimable(chest)) {
      SetClaimActiveGift(chest);
    } else {
      SetDefauftGift(chest);
    }
  }
  // Reaching the first chest starts the lesson, unless the player has had it.
  if (IsClaimable(0) && !GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_DAILYTASK)) {
    Lessons::Start(TypeMoreTutorial::TutorialDailyTask);
  }
}

// Draws a chest that cannot be opened now, either claimed or not yet earned. One not yet earned
// stays tappable, because a tap shows what is in it. Chest 1 once claimed loads
// "events/task-chest2-open": the index counts from 0, the sprites from 1.
void DailyTaskController::SetDefauftGift(int chest) {
  Wiggle(chest, false);
  const bool claimed = DailyTaskDay::IsChestClaimed(chest);
  ButtonClaimGift[chest]->Require<Button>().interactable = !claimed;
  imgCheck[chest]->SetActive(claimed);
  const auto look = fmt::format("events/task-chest{}{}", chest + 1, claimed ? "-open" : "");
  imgChest[chest]->SetSprite(Resources::LoadSprite(look));
}

void DailyTaskController::SetClaimActiveGift(int chest) {
  Wiggle(chest, true);
  ButtonClaimGift[chest]->Require<Button>().interactable = true;
}

void DailyTaskController::Wiggle(int chest, bool on) {
  rays[chest]->SetActive(on);
  imgChest[chest]->GetNode().Require<EffectGift>().SetEnabled(on);
  // The effect can stop in the middle of a swing, so the chest is put back upright and at its full
  // size.
  if (on) return;
  imgChest[chest]->GetNode().SetScale(1);
  imgChest[chest]->GetNode().rotation = 0;
}

void DailyTaskController::TapChest(int chest) {
  if (chest < 0 || chest >= std::ssize(ButtonClaimGift)) return;
  if (IsClaimable(chest)) return ClaimGift(chest);
  ShowRewardGift(chest);
}

void DailyTaskController::ShowRewardGift(int chest) {
  AudioManage::PlayButtonClick();
  // A second tap on the same chest closes its bubble; a tap on another moves the bubble there.
  if (Bubble->IsActiveSelf() && indexGiftClick == chest) return HideBubbleReward();
  indexGiftClick = chest;
  // Hiding the bubble leaves its timer running. Without this, a timer left from an earlier bubble
  // would cut the new one short.
  CancelTimer("HideBubble");
  const RewardList contents = DailyTaskDay::ChestContents(chest);
  const Node& button = *ButtonClaimGift[chest];
  Bubble->SetWorldPosition(button.WorldPosition());
  // Comes after the world position is set, which would otherwise overwrite the offset.
  Bubble->position.y += kBubbleAbove;
  Bubble->SetActive(true);
  for (int slot = 0; slot < std::ssize(LstRewardGift); ++slot) {
    // Slots beyond the contents are hidden, since they may still show another chest's rewards.
    const bool filled = slot < std::ssize(contents);
    LstRewardGift[slot]->SetActive(filled);
    if (filled) LstRewardGift[slot]->Show(contents[slot]);
  }
  StartTimer("HideBubble", kBubbleSeconds, 0, [this] { HideBubbleReward(); });
}

void DailyTaskController::HideBubbleReward() {
  Bubble->SetActive(false);
  indexGiftClick = -1;
}

void DailyTaskController::ClaimGift(int chest) {
  // Checked again here because the tutorial calls this without passing through TapChest. An open
  // reward box blocks the claim.
  if (BoxReward2020::Instance || !IsClaimable(chest)) return;
  HideBubbleReward();
  const RewardList contents = DailyTaskDay::ChestContents(chest);
  // Stored before anything is granted, and before SetDefauftGift, which draws the chest from its
  // stored claim. The key ends in the index from 0, the same one that DailyTaskDay reads and
  // drops.
  Prefs::SetString(PlayerPrefKey::CLAIM_GIFT_DAILYTASK + std::to_string(chest), "Ok");
  SetDefauftGift(chest);
  Signals().dailyTasksChanged();

  // The compact bar shows only the counters that this chest adds to.
  bool coins = false, gems = false, hearts = false;
  for (const Reward& reward : contents) {
    DailyTaskDay::Grant(reward);
    coins |= reward.type == REWARD_TYPE::Coins;
    gems |= reward.type == REWARD_TYPE::Gems;
    hearts |= reward.type == REWARD_TYPE::HeartIntiny;
  }
  kChestSounds[chest]();
  UIController::InitMiniTopbar(coins, gems, /*showBoost=*/false, hearts);
  BoxReward2020::Reveal(contents);
  ButtonClaimGift[chest]->SetScale(1);
  Tween(imgCheck[chest]).PunchScale(Vec2{0.4f}, 0.4f);
}

void DailyTaskController::MedalLanded() {
  kMedalSound();
  // Medals can land in quick succession; each punch starts from the normal size and not from a
  // stretched one.
  Medal->SetScale(1);
  Tween(Medal).PunchScale(Vec2{0.3f}, 0.4f);
}

void DailyTaskController::UpdateUibtnRefreshItem() {
  for (const Ref<DailyTaskItem>& row : Rows()) row->UpdateUIbtnRefreshClaim();
}

void DailyTaskController::ClosedPopup() { Close(/*keepBar=*/false); }
void DailyTaskController::ClosedPopupWhenGoUpgade() { Close(/*keepBar=*/true); }

void DailyTaskController::Close(bool keepBar) {
  if (std::exchange(closed, true)) return;
  AudioManage::PlayButtonClose();
  if (!keepBar && MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (UIMapHandle::Instance) UIMapHandle::Instance->CheckShowAchievement();
  // The upgrades that a task led to keep the map's bars away, and bring them back as they close.
  if (!keepBar || !PopupBase::IsOpen(NamePopups::Upgrade)) {
    // When the upgrades were asked for but did not open, nothing else would bring the bars back,
    // so they are shown here.
    EventDispatcher::Dispatch(EventName::ShowNavi);
  }
  Hide();
}

}  // namespace game
