#include "tools/drive/bot/Plan.h"

#include <algorithm>

#include "game/stations/StorageBase.h"

namespace tools {
namespace {

using namespace game;

/// The share of a burn window after which a pan comes before any customer.
constexpr float kAboutToBurn = 0.5f;

/// An empty plate or a bare bun, which can still become any dish of its line.
bool IsBlank(int holding) { return holding <= 0; }

/// Whether the station gives something that every dish of its line needs.
bool IsStaple(const StationRule& rule) {
  return std::ranges::any_of(rule.steps, IsBlank, &PlateStep::from);
}

Move Tap(Component& target) { return {&target.GetNode()}; }
Move Trash(Component& target) { return {&target.GetNode(), true}; }

/// Gives each ordered dish a plate, and then weighs what there is to do.
class Plan {
 public:
  Plan(const View& view, Cookbook& cookbook) : view{view}, cookbook{cookbook} {
    for (const int dish : view.orders) {
      if (const auto* recipe = cookbook.Of(dish)) jobs.push_back({dish, recipe});
    }
    // A side dish on the heat would burn if the plate that it is meant for went to someone else.
    for (Job& job : jobs) {
      if (CanUseUnclaimedSide(job)) AssignPlate(job, false);
    }
    // Then finished dishes, so that none is taken as the base of a richer one.
    for (Job& job : jobs) AssignPlate(job, true);
    for (Job& job : jobs) AssignPlate(job, false);
  }

  std::optional<Move> Best() const {
    for (const auto choice : {&Plan::Rescue, &Plan::Serve, &Plan::CookToOrder, &Plan::Assemble,
                              &Plan::ClearUp, &Plan::CookAhead}) {
      if (const std::optional<Move> move = (this->*choice)()) return move;
    }
    return std::nullopt;
  }

 private:
  struct Job {
    /// Cups and portions go to the customer without a plate.
    bool NeedsPlate() const { return recipe->empty() || recipe->front().Rule().dish == 0; }

    int dish;
    const Cookbook::Recipe* recipe;  ///< What is left to do.
    StorageBase* plate = nullptr;
  };

  void AssignPlate(Job& job, bool finishedOnly) {
    if (job.plate || !job.NeedsPlate()) return;
    const int line = job.recipe->front().Rule().line;
    for (StorageBase* plate : view.plates) {
      if (plate->line != line || JobOf(*plate)) continue;
      if (finishedOnly && plate->Holding() != job.dish) continue;
      const auto* rest = cookbook.Of(job.dish, plate->Holding());
      if (rest && (!job.plate || rest->size() < job.recipe->size())) job = {job.dish, rest, plate};
    }
  }

  bool CanUseUnclaimedSide(const Job& job) const {
    return std::ranges::any_of(*job.recipe, [&](const RecipeStep& step) {
      const StationRule& rule = step.Rule();
      return rule.kind == StationKind::Pan && !IsStaple(rule) && OnTheWay(rule) > Demand(rule);
    });
  }

  const Job* JobOf(const StorageBase& plate) const {
    const auto job = std::ranges::find(jobs, &plate, &Job::plate);
    return job == jobs.end() ? nullptr : &*job;
  }

  /// The plate that a tap on such a station would change.
  StorageBase* PlateTaking(const StationRule& rule) const {
    for (StorageBase* plate : view.plates) {
      if (plate->line == rule.line && rule.After(plate->Holding())) return plate;
    }
    return nullptr;
  }

  StorageBase* SparePlate(int line) const {
    for (StorageBase* plate : view.plates) {
      if (plate->line == line && !IsBlank(plate->Holding()) && !JobOf(*plate)) return plate;
    }
    return nullptr;
  }

  /// Of a step's stations, the one that has had its food ready the longest.
  ItemClickBase* ReadyStation(const RecipeStep& step) const {
    if (step.Rule().kind == StationKind::Topping) return step.stations.front().Get();
    if (step.Rule().kind == StationKind::Batch) return nullptr;  // It fills its plates by itself.
    const View::Station* best = nullptr;
    for (const Ref<ItemClickBase>& station : step.stations) {
      const View::Station& seen = view.Of(*station);
      if (seen.ready > 0 && (!best || seen.scorched > best->scorched)) best = &seen;
    }
    return best ? best->station : nullptr;
  }

  int CountStations(const StationRule& rule, bool (*test)(const ItemClickBase&)) const {
    return std::ranges::count_if(view.stations, [&](const View::Station& seen) {
      return &seen.station->Rule() == &rule && test(*seen.station);
    });
  }

  int OnTheWay(const StationRule& pans) const {
    return CountStations(pans, [](auto& pan) { return !pan.IsFree() && !pan.IsBurnt(); });
  }

  /// Starts a cooker if it is free and its kind has fewer than `wanted` on the way.
  std::optional<Move> Start(const ItemClickBase& cooker, int wanted) const {
    const Ref<ItemClickBase> starter = Recipes::StarterOf(cooker);
    if (!starter || wanted == 0) return std::nullopt;
    const StationRule& rule = cooker.Rule();
    if (rule.kind == StationKind::Pan) {
      const int free = CountStations(rule, [](auto& pan) { return pan.IsFree(); });
      if (free == 0 || OnTheWay(rule) >= wanted) return std::nullopt;
    } else if (starter->IsCooking() ||
               (rule.kind == StationKind::Tray && cooker.ReadyCount() > 0)) {
      return std::nullopt;
    }
    return Tap(*starter);
  }

  /// How many of the jobs that have a plate, or need none, still need something from such a
  /// station.
  int Demand(const StationRule& rule) const {
    return std::ranges::count_if(jobs, [&](const Job& job) {
      return (job.plate || !job.NeedsPlate()) &&
             std::ranges::any_of(*job.recipe, [&](auto& step) { return &step.Rule() == &rule; });
    });
  }

  std::optional<Move> Rescue() const {
    const auto hottest = std::ranges::max_element(view.stations, {}, &View::Station::scorched);
    if (hottest == view.stations.end() || hottest->scorched < kAboutToBurn) return std::nullopt;
    if (hottest->ready == 0) return std::nullopt;
    const StationRule& rule = hottest->station->Rule();
    return PlateTaking(rule) ? Tap(*hottest->station) : LayBaseFor(rule);
  }

  /// Puts on an empty plate the bun or the roast that such a pan's food goes on.
  std::optional<Move> LayBaseFor(const StationRule& pan) const {
    for (const View::Station& seen : view.stations) {
      const StationRule& rule = seen.station->Rule();
      const std::optional<int> base = rule.After(kEmptyPlate);
      if (rule.line == pan.line && base && pan.After(*base) && CanGive(seen)) {
        return Tap(*seen.station);
      }
    }
    return std::nullopt;
  }

  bool CanGive(const View::Station& seen) const {
    const StationRule& rule = seen.station->Rule();
    const bool hasFood =
        rule.kind == StationKind::Topping || (rule.kind == StationKind::Pan && seen.ready > 0);
    return hasFood && PlateTaking(rule);
  }

  std::optional<Move> Serve() const {
    for (const Job& job : jobs) {
      if (job.recipe->empty()) return Tap(*job.plate);
      if (job.NeedsPlate()) continue;
      if (ItemClickBase* station = ReadyStation(job.recipe->back())) return Tap(*station);
    }
    return std::nullopt;
  }

  std::optional<Move> CookToOrder() const {
    for (const Job& job : jobs) {
      for (const RecipeStep& step : *job.recipe) {
        if (const auto move = Start(*step.stations.front(), Demand(step.Rule()))) return move;
      }
    }
    return std::nullopt;
  }

  std::optional<Move> Assemble() const {
    for (const Job& job : jobs) {
      if (!job.plate || job.recipe->empty()) continue;
      const RecipeStep& step = job.recipe->front();
      ItemClickBase* station = ReadyStation(step);
      if (station && !WouldSpoilAnother(job, step.Rule())) return Tap(*station);
    }
    return std::nullopt;
  }

  /// A station serves the first plate that it can, which need not be the one that is meant.
  bool WouldSpoilAnother(const Job& job, const StationRule& rule) const {
    const StorageBase& hit = *PlateTaking(rule);
    const Job* other = JobOf(hit);
    if (!other || hit.Holding() == job.plate->Holding()) return false;
    return !cookbook.Of(other->dish, *rule.After(hit.Holding()));
  }

  std::optional<Move> ClearUp() const {
    if (!view.mayTrash) return std::nullopt;
    for (const View::Station& seen : view.stations) {
      if (seen.burnt) return Trash(*seen.station);
    }
    for (const Job& job : jobs) {
      if (job.plate || !job.NeedsPlate()) continue;
      if (StorageBase* spare = SparePlate(job.recipe->front().Rule().line)) return Trash(*spare);
    }
    return std::nullopt;
  }

  /// Stocks the trays and the blank plates. It never cooks more than it has plates for.
  std::optional<Move> CookAhead() const {
    for (const View::Station& seen : view.stations) {
      const StationRule& rule = seen.station->Rule();
      if (rule.kind != StationKind::Tray && !IsStaple(rule)) continue;
      const int room = std::ranges::count_if(view.plates, [&](const StorageBase* plate) {
        return plate->line == rule.line && IsBlank(plate->Holding());
      });
      if (const auto move = Start(*seen.station, rule.kind == StationKind::Tray ? 1 : room)) {
        return move;
      }
      if (CanGive(seen)) return Tap(*seen.station);
    }
    return std::nullopt;
  }

  const View& view;
  Cookbook& cookbook;
  std::vector<Job> jobs;  ///< The most urgent first.
};

}  // namespace

void Cookbook::Update(const View& view) {
  if (std::exchange(stationCount, view.stations.size()) != view.stations.size()) recipes.clear();
}

const Cookbook::Recipe* Cookbook::Of(int dish, int from) {
  const auto [entry, isNew] = recipes.try_emplace({dish, from});
  if (isNew) entry->second = Recipes::Of(dish, from);
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Move> ChooseMove(const View& view, Cookbook& cookbook) {
  cookbook.Update(view);
  return Plan{view, cookbook}.Best();
}

}  // namespace tools
