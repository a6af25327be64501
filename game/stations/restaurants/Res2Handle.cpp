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

// Each sets off large and shrinks as it goes: the drink and the cream cups by a quarter, the
// plates by half.
const DishFlight kFlights[] = {
    {.first = 1, .last = 1, .scale = 1, .landing = 0.75f},
    {.first = 2, .last = 5, .scale = 0.8f, .landing = 0.5f},
    {.first = 6, .last = 9, .scale = 0.75f, .landing = 0.5f},
    {.first = 10, .last = 10, .scale = 1, .landing = 0.75f},
};

}  // namespace

/// The Breakfast Place.
class Res2Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  std::span<const DishFlight> Flights() const override { return kFlights; }
};
REGISTER_COMPONENT(Res2Handle);

}  // namespace game
