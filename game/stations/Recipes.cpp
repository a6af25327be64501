/*
 * Works out which stations to tap, and in which order, to make a dish, from the rules of the
 * stations that are live now. Stations with the same rule are merged into one step, then a
 * breadth-first search follows what each step turns a plate into. A second lookup goes from a
 * cooking station back to the station that starts it.
 */
#include "game/stations/Recipes.h"

#include <algorithm>
#include <deque>
#include <set>

#include "game/stations/restaurants/ManageRestarant.h"

namespace game::Recipes {
namespace {

using Steps = std::vector<RecipeStep>;

/// The stations in use, with those that share a rule in one step.
Steps StationGroups() {
  Steps groups;
  for (const Ref<ItemClickBase>& station : ManageRestarant::Instance->LstItemClick) {
    if (!station->IsLive()) continue;
    // Rules are compared by address, so stations merge only if they share one table row.
    auto group = std::ranges::find_if(
        groups, [&](const RecipeStep& step) { return &step.Rule() == &station->Rule(); });
    // The new step has no stations until the next line adds one, and `Rule()` reads the first.
    if (group == groups.end()) group = groups.emplace(group);
    group->stations.push_back(station);
  }
  return groups;
}

}  // namespace

std::optional<Steps> Of(int dish, int from) {
  const Steps groups = StationGroups();
  for (const RecipeStep& group : groups) {
    const bool servesIt = dish != 0 && group.Rule().dish == dish;
    // A dish served without a plate takes a single tap, so it is no answer for a plate that
    // already holds something.
    if (servesIt && from == kEmptyPlate) return Steps{{group.stations, dish}};
  }

  // Breadth first, over what a plate can hold.
  std::deque<std::pair<int, Steps>> open{{from, {}}};
  std::set<int> seen{from};
  for (; !open.empty(); open.pop_front()) {
    // These references survive `emplace_back`, since a deque does not move its elements when it
    // grows at the end; the front is popped only after the body.
    const auto& [holding, steps] = open.front();
    if (holding == dish) return steps;
    for (const RecipeStep& group : groups) {
      const std::optional<int> next = group.Rule().After(holding);
      // Each plate content is queued once, which ends the search even if the steps form a loop and
      // makes the first answer a shortest one. With steps from empty to 1 and from 1 to 3, dish 3
      // takes two taps, with results 1 and 3.
      if (!next || !seen.insert(*next).second) continue;
      open.emplace_back(*next, steps).second.push_back({group.stations, *next});
    }
  }
  return std::nullopt;
}

Ref<ItemClickBase> StarterOf(const ItemClickBase& station) {
  const ManageRestarant& restaurant = *ManageRestarant::Instance;
  const StationRule& rule = station.Rule();
  // A tray is filled by its machine, so the search is for what starts that machine.
  const TypeMovePos cooker = rule.kind == StationKind::Tray ? rule.cookers.at(0) : station.TypePos;
  for (const Ref<ItemClickBase>& other : restaurant.LstItemClick) {
    const StationRule& starter = other->Rule();
    const bool startsIt = starter.kind == StationKind::Supply
                              ? std::ranges::count(starter.cookers, cooker) > 0
                              : starter.kind == StationKind::Batch && other->TypePos == cooker;
    if (startsIt && other->IsLive()) return other;
  }
  return {};
}

}  // namespace game::Recipes
