#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "Res1_Food1", .shown{"dough", "socola"}},
    {.unlock = 3, .key = "Res1_Food3", .revealed{"hat1"}},
    {.unlock = 4, .key = "Res1_Food2", .revealed{"kemdau"}},
    {.unlock = 5, .key = "Res1_Food5", .revealed{"hat2"}},
};

// Every dish flies small, about the size of its bubble's picture.
const DishFlight kFlights[] = {{.first = 1, .last = 6, .scale = 0.4f}};

}  // namespace

/// Love Cake, the donut shop.
class ManageDonut final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  std::span<const DishFlight> Flights() const override { return kFlights; }
};
REGISTER_COMPONENT(ManageDonut);

}  // namespace game
