/*
 * Offers to forgive a broken condition, using the flow of `ContinueOffer`. `OnSetContent` stores
 * the condition's type, which fills the title and icon and later decides what `OnRefreshState`
 * repairs. `Resume` clears the flags that record the breach, and `LoseType` reads the same flags
 * after a refusal, so they must stay set until the player has answered.
 */
#include "game/level/offers/UIChanceHandle.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/level/GameManage.h"
#include "game/level/run/LevelRules.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/ui/text/TextStyle.h"

namespace game {

using namespace GameSetting;

REGISTER_COMPONENT(UIChanceHandle);

UIChanceHandle::UIChanceHandle()
    : ContinueOffer{{.boost = REWARD_TYPE::ndChance,
                     .isWaiting = isNeedBoostChance,
                     .usesInLevel = Count_2nd,
                     .videos = VideoPlace::SecondChance,
                     .videoCounter = PlayerPrefKey::FREE_2ND_CHANCE_ADS_QUANTITY,
                     .adPlace = "2ndChance",
                     .purchase = {"BUY_BOOST", "Buy_boost2nd_gameplay", "Buy1_boost"},
                     .suggestsFullPrice = true,
                     .logsAppEvent = true}} {}

void UIChanceHandle::OnEnabled() {
  ContinueOffer::OnEnabled();
  txtContent->SetTerm(Owned() > 0 ? "2nd1" : "2nd5");
}

void UIChanceHandle::OnSetContent(LEVEL_TYPE type) {
  const LevelCondition* condition = ConditionOf(type);
  if (!condition) return;
  levelType = type;
  txtTitle->SetTerm(condition->brokenTerm);
  imgIcon->SetSprite(condition->icon);
}

void UIChanceHandle::Resume() {
  isUsedChanceBoost = true;
  isHungry = isItemFire = isItemRecebin = false;
  GameManage::Instance->UsingBoost(false);
  OnRefreshState();
}

/// Takes away what would break the condition again at once.
void UIChanceHandle::OnRefreshState() {
  if (levelType == LEVEL_TYPE::NO_BURN) {
    for (const Ref<ClockBase>& clock : Scenes::FindAll<ClockBase>()) clock->ResetUsingBoost();
  } else if (levelType == LEVEL_TYPE::NO_CUSTOMER_LEAVE) {
    for (const Ref<CustomerObject>& customer : LstCustomerCreate) {
      // Empty references and customers with another target than the bar are passed over; the
      // others get more waiting time.
      if (!customer || customer->MoveTarget != Target::GOTOBAR) continue;
      customer->StatusObj->TimeLest->AddTimesBoost(GameData::OnGetTimeWait());
    }
  }
}

int UIChanceHandle::LoseType() const {
  // The order decides when several flags are set: with both `isItemFire` and `isHungry` the result
  // is 2, not 4. With none set it is 0.
  return isItemFire ? 2 : isItemRecebin ? 3 : isHungry ? 4 : 0;
}

}  // namespace game
