/*
 * Keeps the chain's length in `step` and its remaining time in the fill of `ClockCombo`. A serve
 * raises the step through `UpdateClockCombo`, while `Update` drains the clock and ends or restarts
 * the chain. From the first paid step on, a serve also adds to the level's coins, scores an
 * achievement and notifies the listeners of `paid`. `Reset` has to come before the first serve,
 * because it sets `timeCombo`, without which the clock would empty within a frame.
 */
#include "game/level/hud/ServeCombo.h"

#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr int kComboBoost = 11;
constexpr int kMaxComboTask = 26;
// Looked up by step: the six entries belong to steps 3 to 8, so step 3 scores achievement 4 and
// step 8 scores 20.
constexpr Numbered<int, ServeCombo::kMaxStep, ServeCombo::kFirstPaidStep> kAchievements{
    {4, 5, 6, 18, 19, 20}};

/// The clock's fill at which a full chain starts over by itself.
constexpr float kRestartFill = 0.8f;
constexpr float kTutorialDelay = 1;

constexpr float kCoinTextSmall = 0.7f;
constexpr float kCoinTextPop = 0.1f;
constexpr float kCoinTextStay = 0.5f;

}  // namespace

REGISTER_COMPONENT(ServeCombo);

void ServeCombo::Describe(Attributes& attributes) {
  attributes.Add("markOffset", markOffset).Add("chairMarkOffset", chairMarkOffset);
}

void ServeCombo::OnCreated() {
  EventDispatcher::AddListener(EventName::UsingBoost11, this, &ServeCombo::UpdateUIBoost11);
}

void ServeCombo::Reset() {
  EndChain();
  UseBoost11();
  UpdateUIBoost11(GameSetting::useBoost11);
}

void ServeCombo::UseBoost11() {
  // Starts from the stage's time on each call, so calling this again doesn't multiply the boost
  // twice.
  timeCombo = GameSetting::Time_Combo;
  if (!GameSetting::useBoost11) return;
  timeCombo *= GameSetting::valueBoost[kComboBoost];
  // The flag is set and tested in one go: later calls still work out the time, but the use is
  // counted once for as long as the flag stays set.
  if (std::exchange(GameSetting::isUseBoost[kComboBoost], true)) return;
  ++GameSetting::numUseBoost;
  GameSetting::CheckNumUseBoost();
}

void ServeCombo::UpdateUIBoost11(bool on) {
  for (const Ref<Node>& ice : whenFrozen) ice->SetActive(on);
  txtCombo->SetActive(!on);
  imgBGCircle->SetSprite(on ? "ui/combo-dial-frozen" : "ui/combo-dial-warm");
  imgBGProgressbar->SetSprite(on ? "ui/combo-bar-frozen" : "ui/combo-bar-warm");
}

// A serve after a full chain only zeroes `step`. `isCombo` stays true, so the clock drains on
// until `Update` ends the chain and puts the lights out, unless another serve enters step 1 first.
void ServeCombo::UpdateClockCombo(Node& customer, bool isChair) {
  if (step == kMaxStep) {
    step = 0;  // A serve too soon after a full chain breaks it, and the lights stay as they are.
    return;
  }
  EnterStep(step + 1);
  // Sounds count from 0, so step 1 plays sound 0.
  AudioManage::PlayComboSound(step - 1);
  if (step < kFirstPaidStep) return;

  AddCoinsCombo();
  const Ref<Animator> celebration = Celebrate(customer, isChair);
  if (step < kMaxStep) return;

  maxCelebration = celebration;
  if (!GameSetting::HasTutorial("TUTORIAL_MAX_COMBO")) StartRoutine(WaitTusCombo());
  GameSetting::AddScoreDailyTask(kMaxComboTask, 1);
}

void ServeCombo::Update() {
  if (!isCombo || Lessons::isTutorial || GameSetting::isOnPause) return;
  // With a `timeCombo` of 8 seconds, a frame of 0.016 seconds takes 0.002 off the fill. A time of
  // zero or less empties the clock in one frame and avoids the division.
  ClockCombo->fill -= timeCombo > 0 ? Time::Delta() / timeCombo : 1;
  // Tested before the empty clock, so a full chain goes on from step 1 instead of ending. With a
  // `timeCombo` of 10 seconds that happens after 2.
  if (step == kMaxStep && ClockCombo->fill <= kRestartFill) {
    EnterStep(1);
  } else if (ClockCombo->fill <= 0) {
    EndChain();
  }
}

void ServeCombo::EnterStep(int next) {
  step = next;
  isCombo = step > 0;
  ClockCombo->fill = 1;
  // At the full chain the clock is hidden but `isCombo` stays true, so it drains unseen until the
  // restart.
  ClockCombo->SetActive(isCombo && step < kMaxStep);
  for (int i = 0; i < LstItemCombo.Size(); ++i) LstItemCombo[i]->SetActive(i < step);
}

void ServeCombo::EndChain() { EnterStep(0); }

void ServeCombo::AddCoinsCombo() {
  const int coins = GameSetting::CoinCombo[step];
  GameSetting::Current_Coins += coins;
  GameSetting::Coins_Combo += coins;
  DataManager::GetInstance().GetDataAchievement().AddScoreAchiment(kAchievements[step], 1);
  // An earlier text may still be showing. Left running, its routine would hide the new one too
  // soon.
  coinText.Stop();
  coinText = StartRoutine(showCoinCombo(coins));
  paid(coins);
}

Routine ServeCombo::showCoinCombo(int coins) {
  const Ref<Node> text = txtCoinCombo->GetNode();
  txtCoinCombo->ChangeContent(fmt::format("+{}", coins));
  // Lights count from 0, so `step - 1` is the one just lit.
  text->position.x = LstItemCombo[step - 1]->position.x;
  text->SetScale(kCoinTextSmall);
  text->SetActive(true);
  co_await Tween(text).Scale(1, kCoinTextPop).Ease(Ease::OutBack);
  co_await Seconds(kCoinTextStay);
  co_await Tween(text).Scale(kCoinTextSmall, kCoinTextPop);
  text->SetActive(false);
}

Ref<Animator> ServeCombo::Celebrate(Node& customer, bool isChair) {
  Node& mark = Instantiate(fmt::format("Prefab/Combo/ComboEffect{}", step), &customer);
  // A customer who faces left is mirrored, but the words must not be.
  const Vec2 facing{customer.ToWorld().Determinant() < 0 ? -1 : 1, 1};
  mark.scale = facing;
  // On a mirrored customer the standing offset of 125 is stored as -125, and the customer's own
  // mirroring turns it back to the right.
  mark.position = (isChair ? chairMarkOffset : markOffset) * facing;
  const Ref<Animator> animator = mark.GetInChildren<Animator>();
  // The mark destroys itself when its animation completes, so the returned animator is of use only
  // while it plays.
  animator->completed.Add(&mark, [&mark](const std::string&) { mark.Destroy(); });
  return animator;
}

Routine ServeCombo::WaitTusCombo() {
  co_await Seconds(kTutorialDelay);
  Lessons::Start(TypeMoreTutorial::TutorialMaxCombo);
}

}  // namespace game
