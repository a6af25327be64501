/*
 * Settles a customer's bill after each dish and adds a tip once the order is complete. Coins go to
 * the level's totals in `GameSetting`; the tip is also scored and announced by an event that
 * carries its place on screen.
 */
#include "game/customers/Payment.h"

#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/setting/LevelState.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/data/Scores.h"

namespace game {
namespace {

constexpr int kFirstLevelWithTips = 5;
/// From the gauge's `CoinEffect` to the counter, in world units.
constexpr Vec2 kTipOffset{-1.1f, -1.3f};

void PayTip(const CustomerObject& customer) {
  const int tip = customer.coinTipDW;
  const Vec2 position = customer.StatusObj->TimeLest->CoinEffect->WorldPosition() + kTipOffset;
  Score(Scores::kTipCoins, tip);
  GameSetting::Current_Coins += tip;
  EventDispatcher::Dispatch(EventName::InitCoinTips, TipPaid{.coins = tip, .position = position});
}

}  // namespace

void CaculatorCoin(CustomerObject& customer, bool isSad, bool isAngry) {
  if (customer.isAddCoinFastServe) return;
  // Taking the price and leaving zero means a second call cannot charge for the same dish again.
  const int bill = std::exchange(customer.PriceFood, 0);
  GameSetting::Current_Coins += bill;
  GameSetting::Coin_New_DW += bill;
  // An angry guest, or one with dishes still to come, pays the bill but leaves no tip and is not
  // marked as finished.
  if (isAngry || !customer.ProductID.empty()) return;

  customer.isAddCoinFastServe = true;
  if (!isSad) Score(Scores::kServedWhileCalm);
  if (GameData::OnGetLevel(1) >= kFirstLevelWithTips) PayTip(customer);
}

}  // namespace game
