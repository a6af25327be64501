#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "UnlockRes2_Food1", .revealed{"eggs", "batter"}},
    {.unlock = 4, .key = "UnlockRes2_Food4", .revealed{"bread"}},
    {.unlock = 6, .key = "UnlockRes2_Food6", .revealed{"jam"}},
    {.unlock = 5, .key = "UnlockRes2_Food5", .revealed{"meat"}},
    {.unlock = 7, .key = "UnlockRes2_Food7", .revealed{"fruit"}},
    {.unlock = 8, .key = "UnlockRes2_Food8", .revealed{"creamMachine", "creamCups"}},
};

}  // namespace

/// The Breakfast Place.
class Res2Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
};
REGISTER_COMPONENT(Res2Handle);

}  // namespace game
