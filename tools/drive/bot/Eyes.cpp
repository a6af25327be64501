/*
 * Turns the live game objects into a View, the frame's picture that ChooseMove plans from. Look
 * reads the bubbles, then the stations, then the plates, and passes what it finds through Noticed,
 * which holds back each new thing until the reaction time is over. The sightings kept there
 * outlast the View, so one Eyes has to serve frame after frame.
 */
#include "tools/drive/bot/Eyes.h"

#include <algorithm>

#include "game/core/setting/Stage.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/level/GameManage.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/stations/restaurants/ManageRestarant.h"

namespace tools {

using namespace game;

namespace {

// Gives 0 unless a pan holds ready food. It is not delayed as ready is, so the planner's Rescue
// also checks ready before it taps.
float Scorched(const ItemClickBase& station) {
  const bool canBurn = station.Rule().kind == StationKind::Pan && station._clock->IsLive();
  return canBurn && station.ReadyCount() > 0 ? station._clock->Progress() : 0;
}

bool IsFilledByMachine(const View& view, int line) {
  return std::ranges::any_of(view.stations, [&](const View::Station& seen) {
    const StationRule& rule = seen.station->Rule();
    return rule.kind == StationKind::Batch && !rule.steps.empty() && rule.line == line;
  });
}

}  // namespace

const View::Station& View::Of(const ItemClickBase& station) const {
  const auto seen = std::ranges::find(stations, &station, &Station::station);
  if (seen == stations.end()) throw std::logic_error{"the bot's recipe needs a hidden station"};
  return *seen;
}

View Eyes::Look() {
  View view{.orders = ReadBubbles(),
            .mayTrash = GameSetting::Condition_Level != GameSetting::kConditionNoTrash};
  for (const Ref<ItemClickBase>& station : ManageRestarant::Instance->LstItemClick) {
    if (!station->IsLive()) continue;
    view.stations.push_back({.station = station.Get(),
                             .ready = Noticed(*station, Sight::Ready, station->ReadyCount()),
                             .burnt = Noticed(*station, Sight::Burnt, station->IsBurnt()) > 0,
                             .scorched = Scorched(*station)});
  }
  // Plates come after the stations, because IsFilledByMachine searches view.stations.
  for (const Ref<StorageBase>& plate : ManageRestarant::Instance->lstStorage) {
    if (!plate->IsLive()) continue;
    // What the player has put on a plate is no news.
    const bool isNews = Noticed(*plate, Sight::Plated, plate->isFull) != plate->isFull;
    // A plate that a machine has just filled is left out altogether, so the planner takes it
    // neither for empty nor for full.
    if (!isNews || !IsFilledByMachine(view, plate->line)) view.plates.push_back(plate.Get());
  }
  return view;
}

std::vector<int> Eyes::ReadBubbles() {
  std::vector<const CustomerObject*> waiting;
  for (const Ref<BarClick>& seat : GameManage::Instance->lstBar) {
    const CustomerObject* customer = seat->ObjCustomerCurrent.Get();
    if (customer && Noticed(*customer, Sight::Order, customer->StatusPopup->IsActive()) > 0) {
      waiting.push_back(customer);
    }
  }
  // Equal patience keeps the order of the seats: fills of 0.7, 0.2 and 0.2 give the second, third
  // and first customer.
  std::ranges::stable_sort(
      waiting, {}, [](auto* customer) { return customer->StatusObj->TimeLest->_fillAmount; });

  std::vector<int> dishes;
  for (const CustomerObject* customer : waiting) {
    dishes.insert(dishes.end(), customer->ProductID.begin(), customer->ProductID.end());
  }
  return dishes;
}

int Eyes::Noticed(const Object& object, Sight sight, int count) {
  // Each counted thing has its own deadline, the oldest in front. If ready goes from 1 to 3, the
  // answer stays 1 until the two new deadlines pass; a drop to 0 clears them, and the wait starts
  // anew.
  std::deque<Time::Deadline>& seen = sightings[{object.Lifetime(), sight}];
  while (std::ssize(seen) > count) seen.pop_front();
  while (std::ssize(seen) < count) seen.emplace_back(reactionSeconds, true);
  return std::ranges::count_if(seen, &Time::Deadline::HasPassed);
}

}  // namespace tools
