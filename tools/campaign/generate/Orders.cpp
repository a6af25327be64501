#include "tools/campaign/generate/Orders.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace tools {
namespace {

constexpr size_t kGuests = 14;
constexpr int kMostDishes = 3;
/// The mean size of an order at stage 1, by `Appetite`, and what each later stage adds.
constexpr float kDishesPerGuest[] = {1.15f, 1.6f, 2.05f};
constexpr float kDishesPerStage = 0.2f;
constexpr float kCraved = 3;  ///< Times as often as the rest.

bool IsSide(const Dish& dish) {
  constexpr int kDessertLine = 2;
  return dish.line == Dish::kNoPlate || dish.line >= kDessertLine;
}

float CravingFor(const Dish& dish, Craving craving, const Offer& offer) {
  const auto craved = [](bool isCraved) { return isCraved ? kCraved : 1; };
  switch (craving) {
    case Craving::Mixed:
      return 1;
    case Craving::Newest:
      return craved(std::ranges::count(offer.newest, dish.id) > 0);
    case Craving::Plain:
      return 1.0f / dish.steps;
    case Craving::Rich:
      return dish.steps * dish.steps;
    case Craving::First:
      return craved(dish.line == 0);
    case Craving::Second:
      return craved(dish.line == 1);
    case Craving::Sides:
      return craved(IsSide(dish));
  }
  return 1;
}

/// Deals dishes in proportion to their weights. A dish grows more due each time that it is passed
/// over, so that a short stage still has the intended mix.
class Dealer {
 public:
  Dealer(const LevelDesign& level, const Offer& offer, uint32_t seed) : random{seed} {
    for (const Dish& dish : offer.menu) {
      // A line with many variations must not crowd out the drink.
      const float siblings = std::ranges::count(offer.menu, dish.line, &Dish::line);
      shares.push_back({dish.id, CravingFor(dish, level.craving, offer) / std::sqrt(siblings)});
    }
    const float total = std::transform_reduce(shares.begin(), shares.end(), 0.0f, std::plus{},
                                              [](const Share& share) { return share.weight; });
    for (Share& share : shares) share.weight /= total;
  }

  /// From 0 to 1. The standard distributions differ from one library to the next.
  float Chance() { return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()); }

  int Deal() {
    Share* chosen = nullptr;
    float best = 0;
    for (Share& share : shares) {
      share.due += share.weight;
      const float claim = share.due + Chance();
      if (!chosen || claim > best) std::tie(chosen, best) = std::pair{&share, claim};
    }
    chosen->due -= 1;
    return chosen->dish;
  }

 private:
  struct Share {
    int dish;
    float weight;
    float due = 0;
  };

  std::mt19937 random;
  std::vector<Share> shares;
};

/// A tutorial's dishes, or else the level's new one, each ordered alone.
Orders Openers(const LevelDesign& level, const Offer& offer) {
  Orders orders;
  for (const int dish : level.firstOrders) orders.push_back({dish});
  if (orders.empty() && level.newFood != 0) orders.push_back({offer.newest.front()});
  return orders;
}

}  // namespace

Orders DrawOrders(const LevelDesign& level, int stage, const Offer& offer, int shuffle) {
  Dealer dealer{level, offer, static_cast<uint32_t>((shuffle * 1000 + level.level) * 10 + stage)};
  const float meanSize =
      kDishesPerGuest[static_cast<int>(level.appetite)] + kDishesPerStage * (stage - 1);
  Orders orders = Openers(level, offer);
  for (float owed = 0; orders.size() < kGuests;) {
    owed += meanSize;
    const float whim = (dealer.Chance() - 0.5f) * (meanSize - 1);
    const int size = orders.empty() ? 1 : std::clamp<int>(std::lround(owed + whim), 1, kMostDishes);
    owed -= size;
    std::array<int, kMostDishes> dishes{};
    std::generate_n(dishes.begin(), size, [&] { return dealer.Deal(); });
    orders.push_back({dishes[0], dishes[1], dishes[2]});
  }
  return orders;
}

}  // namespace tools
