/*
 * Supplies the unlocks and flights from which `ManageRestarant` runs the Paris restaurant, and
 * adds no behaviour of its own.
 */
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

// Each row is tested by itself, so the order is free: the oven's 8 may stand before the beans' 6.
const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "UnlockRes5_Food1", .revealed{"ducks"}, .shown{"duckLine"}},
    {.unlock = 3, .key = "UnlockRes5_Food3", .revealed{"tuna"}, .shown{"fishLine"}},
    {.unlock = 4, .key = "UnlockRes5_Food4", .revealed{"potatoes"}},
    {.unlock = 5, .key = "UnlockRes5_Food5", .revealed{"avocado"}},
    {.unlock = 8, .key = "UnlockRes5_Food8", .revealed{"oven"}, .shown{"macarons"}},
    {.unlock = 6, .key = "UnlockRes5_Food6", .revealed{"beans"}},
    {.unlock = 7, .key = "UnlockRes5_Food7", .revealed{"caviar"}},
};

// The macaron, dish 10, flies at twice the scale of the plates.
const DishFlight kFlights[] = {
    {.first = 1, .last = 1, .scale = 0.65f},
    {.first = 2, .last = 9, .scale = 0.4f},
    {.first = 10, .last = 10, .scale = 0.8f},
};

}  // namespace

/// Roman de Paris.
class Res5Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  std::span<const DishFlight> Flights() const override { return kFlights; }
};
REGISTER_COMPONENT(Res5Handle);

}  // namespace game
