/*
 * Sizes the order bubble to its dishes, and turns each one into a tick as it is served. ShowBubble
 * fills the slots from the top; ActiveDoneOrder then takes the same slot index and starts
 * HideDish, which runs on its own and adds the score only when its animation ends, about 0.9 s
 * later. Events carry the price or dish marker's position to the level, so nothing here creates a
 * marker.
 */
#include "game/customers/bubble/StatusObject.h"

#include "game/core/EventDispatcher.h"
#include "game/core/setting/Stage.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/effects/HandEffect.h"
#include "game/data/Scores.h"
#include "game/stations/looks/ConfigFoodBase.h"

namespace game {

REGISTER_COMPONENT(StatusObject);

namespace {

constexpr float kSlotHeight = 68;
/// Above and below the slots together, by the number of dishes.
constexpr float kPadding[] = {0, 40, 26, 20};

// From a slot to its marker, in world units.
constexpr Vec2 kPriceOffset{-0.6f, 0.4f}, kDishOffset{-0.2f, 0.4f};

}  // namespace

void StatusObject::ResetBubble() {
  BubbleOrder->SetActive(false);
  TimeLest->ResetTime();
}

void StatusObject::ShowBubble(std::span<const int> order) {
  const int count = std::min<int>(order.size(), kSlots);
  // The clamp to kSlots keeps count inside kPadding. Three dishes give 3 * 68 + 20 = 224, one
  // gives 68 + 40 = 108.
  BubbleOrder->SetSize({BubbleOrder->Size().x, count * kSlotHeight + kPadding[count]});
  BubbleOrder->SetActive(true);
  for (int i = 0; i < kSlots; ++i) {
    LstImgProduct[i]->SetActive(i < count);
    // Centres the column on the origin: three slots lie at 68, 0 and -68, two at 34 and -34.
    LstImgProduct[i]->position.y = ((count - 1) / 2.0f - i) * kSlotHeight;
    if (i < count) dishes[i]->SetFood(order[i]);
  }
}

void StatusObject::ActiveDoneOrder(int slot, int NumPriceFood, bool isPriceFood) {
  LstImgProduct[slot]->Require<HandEffect>().OnPlayEffectFood();
  imgCheck[slot]->SetScale(0);
  imgCheck[slot]->SetActive(true);
  Tween(imgCheck[slot]).Scale(1, 0.2f).Ease(Ease::OutBack);
  StartRoutine(HideDish(dishes[slot]->GetNode()));
  if (isPriceFood) AnnounceServed(LstImgProduct[slot]->WorldPosition(), NumPriceFood);
}

void StatusObject::AnnounceServed(Vec2 slot, int price) {
  if (GameSetting::Type_Level == GameSetting::kGoalCoins) {
    EventDispatcher::Dispatch(EventName::InitCoinPrice, DishPaid{price, slot + kPriceOffset});
  } else if (GameSetting::Type_Level == GameSetting::kGoalDishes) {
    EventDispatcher::Dispatch(EventName::InitDishDW, slot + kDishOffset);
  }
}

Routine StatusObject::HideDish(Ref<Node> dish) {
  co_await Seconds(0.2f);
  for (const float scale : {1.08f, 0.8f, 1.25f}) co_await Tween(dish).Scale(scale, 0.1f);
  co_await Tween(dish).Scale(0, 0.4f);
  dish->SetActive(false);
  Score(Scores::kDishServed);
}

}  // namespace game
