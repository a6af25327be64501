/*
 * Runs the bar of boosts that act on waiting customers. Each UsingBoost handler first asks CanUse,
 * which answers the tap with a warning if the boost is locked, or with the sale popup if none is
 * owned. When a use goes ahead, the handler starts the animation and calls Spend, which takes one
 * from the purse, scores it and redraws the slot. The effect itself comes only when the flying
 * picture or line arrives at the customer. UIBoostInfo calls the same handlers right after a
 * purchase, through Instance.
 */
#include "game/level/hud/BoostGameplay.h"

#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameData.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/LevelBoosts.h"
#include "game/level/boosts/ModelBooster.h"
#include "game/level/boosts/UIBoostInfo.h"
#include "game/rewards/BoostTexts.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "game/ui/popup/UIWarningHandle.h"

namespace game {
namespace {

using namespace GameSetting;
using namespace LevelBoosts;

/// In the order of the slots.
constexpr std::array kBoosts{kServeAll, kRefillAll, kRefillOne};
constexpr float kThrowSeconds = 0.4f;
constexpr float kRefillSoundDelay = 1.3f;

// A number that is not on the bar gives 3, one past the last slot; ShowUnlockBoost tests for that.
int SlotOf(int number) { return std::ranges::find(kBoosts, number) - kBoosts.begin(); }

bool IsUnlocked(int number) {
  if (IsTaught(number)) return true;
  if (number == kServeAll) return GameData::CheckUnlockLevel(lvUnlockBoost[number]);
  // On map 1 the level must be past the unlock level: if that is 5, the boost is still locked in
  // level 5 until its tutorial has been played, and open from 6. On another map it is open at
  // once.
  return IDWorldMap != 1 || Num_Levels > lvUnlockBoost[number];
}

std::vector<Ref<CustomerObject>> WaitingCustomers() {
  std::vector<Ref<CustomerObject>> waiting = LstCustomerCreate;
  // Works on a copy, so LstCustomerCreate keeps its entries. What remains are guests who have
  // ordered and are not being served; an empty Ref is dropped before its flags are read.
  std::erase_if(waiting, [](auto& guest) { return !guest || !guest->isOrder || guest->isServe; });
  return waiting;
}

HeartTimeLest& GaugeOf(const Ref<CustomerObject>& customer) {
  return *customer->StatusObj->TimeLest;
}

}  // namespace

REGISTER_COMPONENT(BoostGameplay);

void BoostGameplay::OnEnabled() {
  Instance = this;
  ResetNumBoost();
  ChangeUIHardLevel();
}

ModelBooster& BoostGameplay::Slot(int number) const {
  return LstItemBoost[SlotOf(number)]->GetNode().Require<ModelBooster>();
}

void BoostGameplay::ResetNumBoost() {
  for (const int number : kBoosts) {
    if (IsUnlocked(number)) {
      ShowUnlockBoost(number);
    } else {
      Slot(number).ShowLockBoost();
    }
  }
}

void BoostGameplay::ShowUnlockBoost(int number) {
  if (SlotOf(number) < LstItemBoost.Size()) Slot(number).ShowUnlockBoost(Owned(number));
}

void BoostGameplay::CheckUnlockBoost() {
  for (const int number : kBoosts) {
    // The marker shows from the unlock level on, until the tutorial has been played. Spend hides
    // it as well.
    unlockMarkers[SlotOf(number)]->SetActive(Num_Levels >= lvUnlockBoost[number] &&
                                             !IsTaught(number));
  }
}

void BoostGameplay::ChangeUIHardLevel() {
  if (isSuperHard) imgBG->SetSprite("level/boost-rack-super");
  // Comes second, so the hard rack wins if both conditions hold.
  if (isHardLevel && RewardHardLevel >= 2) imgBG->SetSprite("level/boost-rack-hard");
}

void BoostGameplay::InitPopupInfoBoost(int number) {
  // Created at the first request and reused after that, since Hide keeps the popup.
  if (!uiBoostInfo) {
    uiBoostInfo = Instantiate("UI/Gameplay/BoostInfo", &*UIGameplayManager::Instance->canvasScaler);
  }
  uiBoostInfo->SetActive(true);
  uiBoostInfo->BringToFront();
  auto& popup = uiBoostInfo->Require<UIBoostInfo>();
  popup.ShowUIBoostInfo();
  popup.ShowInfoBoost(number);
}

// True only if the boost is unlocked, owned and has somebody to act on. With nobody waiting, the
// tap is heard and reported to analytics, but the handlers stop before spending anything.
bool BoostGameplay::CanUse(int number) {
  AudioManage::PlayButtonClick();
  if (!IsUnlocked(number)) {
    ShowInfoBoost(number);
  } else if (Owned(number) < 1) {
    InitPopupInfoBoost(number);
  } else {
    MyFirebaseTracking::UserBoost();
    return !WaitingCustomers().empty();
  }
  return false;
}

void BoostGameplay::ShowInfoBoost(int number) {
  UIGameplayManager::Instance->initPopUpWarning(UIWarningHandle::kAbove, Slot(number).GetNode(),
                                                BoostTexts::UnlocksAt(number), {-55, 75});
}

void BoostGameplay::Spend(int number) {
  // Comes first, so that ShowUnlockBoost below reads the lowered count: with 1 owned, the slot
  // changes to its add badge.
  SpendOne(number);
  CountUse(number);
  ShowUnlockBoost(number);
  unlockMarkers[SlotOf(number)]->SetActive(false);
  LogAppEvent(number);
  Signals().boostUsed(number);
}

void BoostGameplay::UsingBoost4() {
  if (!CanUse(kServeAll)) return;
  Spend(kServeAll);
  ++Count_FastService;
  StartRoutine(GetCusService());
}

Routine BoostGameplay::GetCusService() {
  // A list of its own, because customers may come and go during the waits below. The lines start
  // 0.1 s apart, the third 0.2 s after the first, and a guest who is gone by then gets none.
  const std::vector<Ref<CustomerObject>> waiting = WaitingCustomers();
  for (const Ref<CustomerObject>& customer : waiting) {
    if (customer) StartRoutine(Service(customer));
    co_await Seconds(0.1f);
  }
}

Routine BoostGameplay::Service(Ref<CustomerObject> customer) {
  const Ref<Node> line = Instantiate(*EffectLineBoost, &GetNode());
  line->SetWorldPosition(Slot(kServeAll).GetNode().WorldPosition());
  line->SetActive(true);
  // The target is read before the flight, while the customer is still there. The guest may leave
  // during the half second that follows, hence the test before the order is served.
  const Vec2 bubble = GaugeOf(customer).GetNode().WorldPosition();
  co_await Tween(line).MoveWorld(bubble, 0.5f).Ease(Ease::InBack);
  Tween(line).Opacity(0, 0.15f);
  line->Destroy(0.5f);
  if (customer && !customer->isLeave) GameManage::Instance->ServeWholeOrder(*customer);
}

void BoostGameplay::UsingBoost5() {
  if (!CanUse(kRefillAll)) return;
  // Blocks both refills, not just this one, for 2.4 s in all: the 0.4 s of the throw and 2 s more.
  SetRefillsTappable(false);
  for (const Ref<CustomerObject>& customer : WaitingCustomers()) {
    HeartTimeLest& gauge = GaugeOf(customer);
    // The patience is added when the picture lands, not at the tap.
    ThrowAt(gauge, kRefillAll).OnComplete(gauge.Weak([&gauge] { gauge.AddTimesBoostPatience(); }));
  }
  After(kThrowSeconds + 2, [this] { SetRefillsTappable(true); });
  After(kRefillSoundDelay, AudioManage::PlayUseBoostSound);
  Spend(kRefillAll);
  ++Count_Pacitence;
}

void BoostGameplay::UsingBoost10() {
  if (!CanUse(kRefillOne)) return;
  // Cannot be empty, as CanUse has just found somebody waiting and nothing has suspended since;
  // `front` below depends on this.
  const std::vector<Ref<CustomerObject>> waiting = WaitingCustomers();
  HeartTimeLest* gauge = &GaugeOf(waiting.front());
  for (const Ref<CustomerObject>& customer : waiting) {
    // Searches for the smallest timeTemp: with 8, 3 and 5 it takes the gauge at 3. Equal values
    // keep the earlier customer, and one with isfollow set cannot take over.
    if (!customer->isfollow && GaugeOf(customer).timeTemp < gauge->timeTemp) {
      gauge = &GaugeOf(customer);
    }
  }
  // If this gauge's animation is already running, the call ends before Spend and costs no boost.
  // Otherwise the flag is set now, before the throw, so it already holds while the picture is in
  // the air.
  if (std::exchange(gauge->isCupcakeAnimationRunning, true)) return;

  SetRefillsTappable(false);
  ThrowAt(*gauge, kRefillOne).OnComplete(gauge->Weak([gauge] { gauge->AddTimesBoost10(); }));
  // Shorter than for boost 5: the refills are blocked only while the picture flies.
  After(kThrowSeconds, [this] { SetRefillsTappable(true); });
  After(kRefillSoundDelay, AudioManage::PlayUseBoostSound);
  Spend(kRefillOne);
}

TweenHandle BoostGameplay::ThrowAt(const HeartTimeLest& gauge, int number) {
  Node& picture = Instantiate(ImgPrefab->GetNode(), &GetNode());
  picture.Require<Image>().SetSprite(ResoureMapHandle::sprBoost(number));
  picture.SetWorldPosition(Slot(number).GetNode().WorldPosition());
  picture.SetScale(1.5f);
  picture.SetActive(true);
  // Outlives the 0.4 s throw by half a second, so the picture is still there when the jump
  // completes and the caller's OnComplete runs.
  picture.Destroy(kThrowSeconds + 0.5f);
  Tween(picture).Scale(1, kThrowSeconds);
  Tween(picture).Opacity(0, kThrowSeconds).Ease(Ease::InQuad);
  return Tween(picture).JumpWorld(gauge.GetNode().WorldPosition(), 2, 1, kThrowSeconds);
}

void BoostGameplay::SetRefillsTappable(bool tappable) {
  for (const int number : {kRefillAll, kRefillOne}) {
    LstItemBoost[SlotOf(number)]->interactable = tappable;
  }
}

}  // namespace game
