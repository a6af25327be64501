#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "Res1_Food1", .shown{"dough", "socola"}},
    {.unlock = 3, .key = "Res1_Food3", .revealed{"hat1"}},
    {.unlock = 4, .key = "Res1_Food2", .revealed{"kemdau"}},
    {.unlock = 5, .key = "Res1_Food5", .revealed{"hat2"}},
};

}  // namespace

/// Love Cake, the donut shop.
class ManageDonut final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
};
REGISTER_COMPONENT(ManageDonut);

}  // namespace game
