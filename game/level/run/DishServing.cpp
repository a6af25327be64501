/*
 * Matches a finished dish to the seated customer with the least patience left who still wants it.
 * Hand books the dish at once: it claims a bubble slot, adds price and tip to the bill and takes
 * the dish off the order. Payment follows a frame later in DelayFoodEffect, which also closes the
 * order when nothing is left on it.
 */
#include "game/level/run/DishServing.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/level/GameManage.h"
#include "game/level/hud/TopBar.h"
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

using namespace GameSetting;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

float PatienceOf(const CustomerObject& customer) { return customer.StatusObj->TimeLest->timeTemp; }

/// Claims the first slot of the bubble that still waits for this dish.
std::optional<int> TickSlot(CustomerObject& customer, int dish) {
  for (int slot = 0; slot < std::ssize(customer.LstIDFoodTemp); ++slot) {
    // Slots keep their dishes, and lstOrder records which are claimed. For a bubble of 7, 3, 7 the
    // first dish 7 takes slot 0, the second slot 2, and a third finds none.
    if (customer.LstIDFoodTemp[slot] != dish || Holds(customer.lstOrder, slot)) continue;
    customer.lstOrder.push_back(slot);
    return slot;
  }
  return std::nullopt;
}

void FinishOrder(CustomerObject& customer) {
  HeartTimeLest& gauge = *customer.StatusObj->TimeLest;
  gauge.imgLike->SetActive(false);
  if (Type_Level == kGoalLikes && gauge.MaxLike > 0) {
    customer.ShowNumLikeTopbar(gauge.MaxLike);
    // Emptied as it is read, so the same likes cannot be added twice; the top bar has to be given
    // the number before that.
    Current_Likes += std::exchange(gauge.MaxLike, 0);
    EventDispatcher::Dispatch(EventName::FlyLikeGameplay, Ref<Node>{gauge.imgLike->GetNode()});
  }
  customer.CusHappyDone();
  customer.DoneSever = true;
}

}  // namespace

REGISTER_COMPONENT(DishServing);

bool DishServing::Serve(int dish, std::optional<Vec2> from) {
  CustomerObject* customer = LeastPatientWanting(dish);
  if (!customer) return false;
  if (from) TopBar::instance->UpdateClockCombo(customer->GetNode());
  Common::CheckAddScoreAchivement(dish);
  Hand(*customer, dish, from);
  return true;
}

void DishServing::ServeWholeOrder(CustomerObject& customer) {
  // Loops over a copy, because Hand erases from ProductID as it goes.
  for (const int dish : std::vector{customer.ProductID}) Hand(customer, dish, std::nullopt);
}

CustomerObject* DishServing::LeastPatientWanting(int dish) const {
  CustomerObject* found = nullptr;
  for (const Ref<BarClick>& seat : level->lstBar) {
    CustomerObject* customer = seat->ObjCustomerCurrent.Get();
    if (!customer || !Holds(customer->ProductID, dish)) continue;
    // On equal patience the earlier seat keeps its claim.
    if (!found || PatienceOf(*customer) < PatienceOf(*found)) found = customer;
  }
  return found;
}

void DishServing::Hand(CustomerObject& customer, int dish, std::optional<Vec2> from) {
  ++Current_Dishes;
  // The slot is claimed even without a `from`; only the flight is left out then.
  if (const std::optional<int> slot = TickSlot(customer, dish); slot && from) {
    const Vec2 to = customer.StatusObj->LstImgProduct[*slot]->WorldPosition();
    ManageRestarant::Instance->OnCreateFoodEffect(dish, *from, to);
  }
  customer.PriceFood += Common::GetPrice(IDRestaurant, dish);
  customer.coinTipDW += Common::GetCoinTips(dish);
  // Has to come before AddTimes below, so that the routine is not given a mood already improved by
  // the extra time.
  StartRoutine(DelayFoodEffect(customer, dish));

  // The dish must be on the order, or there is nothing valid to erase; both callers see to that.
  // One entry goes, so a dish ordered twice is still wanted once.
  customer.ProductID.erase(std::ranges::find(customer.ProductID, dish));
  if (!customer.ProductID.empty()) customer.StatusObj->TimeLest->AddTimes(calExtraTime);
}

Routine DishServing::DelayFoodEffect(Ref<CustomerObject> customer, int dish) {
  // The mood that counts is the one before this dish cheered the customer up.
  const bool isSad = customer->isSad, isAngry = customer->isAngry;
  co_await NextFrame();  // So that all the dishes of one frame are on one bill.
  // The customer may have gone during the frame.
  if (!customer || !customer->IsLive()) co_return;

  customer->SaveCoinServe(isSad, isAngry);
  const bool showsPrice = Type_Level != kGoalLikes;
  customer->ServeProductDone(dish, showsPrice ? Common::GetPrice(IDRestaurant, dish) : 0,
                             showsPrice);
  // If the last two dishes are served in one frame, both routines find the order empty. The first
  // sets DoneSever in FinishOrder, and the second stops here.
  if (customer->ProductID.empty() && !customer->DoneSever) FinishOrder(*customer);
}

}  // namespace game
