/*
 * Checks a running level on every tick and hands over to LevelEnding as soon as there is a reason
 * to end. A timed level first counts down, then sends the customers out and waits on a second
 * timer until all have left. Other levels end when nobody is left to come and nobody is still in
 * the restaurant.
 */
#include "game/level/run/LevelClock.h"

#include "game/core/Lessons.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/customers/CustomerObject.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/hud/TopBar.h"
#include "game/level/run/LevelEnding.h"
#include "game/level/run/LevelRules.h"

namespace game {
namespace {

using namespace GameSetting;

constexpr char kCountdown[] = "CountDownTimer";
constexpr char kEndWait[] = "CheckEndGame";

/// At closing time those who have everything may finish; the rest go as they are.
void ShowOut(CustomerObject& customer) {
  if (customer.MoveTarget != Target::GOTOBAR) {
    customer.MoveDoneServe();
  } else if (customer.ProductID.empty() && !customer.isPayment) {
    customer.PaymentEndTime();
  } else {
    customer.ExitTimeLest();
  }
}

}  // namespace

REGISTER_COMPONENT(LevelClock);

void LevelClock::Start() {
  // A second countdown would add its own ticks to countSeconds and make the time run too fast.
  if (IsTimerRunning(kCountdown)) return;
  StartTimer(kCountdown, 0, kLevelTick, [this] { CountDownTimer(); });
}

void LevelClock::Stop() { CancelTimers(); }

void LevelClock::CountDownTimer() {
  if (isOnPause || Lessons::isTutorial || CUS_NUM < 1 || ending->IsUnderWay()) return;

  const LevelCondition* condition = StageCondition();
  // Tested first, so a condition broken on the very tick that would end the level still counts as
  // broken.
  if (condition && condition->isBroken) {
    ending->BreakCondition(condition->type);
  } else if (IsTimedLevel()) {
    CountSeconds();
  } else if (level->CusNum_Level < 1 && LstCustomerCreate.empty()) {
    ending->EndGame();
  }
}

void LevelClock::CountSeconds() {
  countSeconds += kLevelTick;
  if (countSeconds >= 1) {
    countSeconds = 0;
    --CUS_NUM;
  }
  TopBar::instance->ConvertIntToTime(CUS_NUM);
  if (CUS_NUM == 0) EndgameLevelTime();
}

void LevelClock::EndgameLevelTime() {
  UIGameplayManager::Instance->ShowLockClick(true);
  isNeedTimer = true;
  // Loops over a copy, so that a customer who drops out of the list on the way does not upset the
  // loop.
  for (const Ref<CustomerObject>& customer : std::vector{LstCustomerCreate}) {
    if (customer) ShowOut(*customer);
  }
  CancelTimer(kCountdown);
  StartTimer(kEndWait, 0, kLevelTick, [this] { CheckEndGame(); });
}

void LevelClock::CheckEndGame() {
  if (!LstCustomerCreate.empty() || ending->IsUnderWay()) return;
  // Cancelled before the ending is told, so that it is told once.
  CancelTimer(kEndWait);
  ending->EndGame();
}

}  // namespace game
