/*
 * Supplies the unlocks and flights from which `ManageRestarant` runs the seafood restaurant, and
 * adds no behaviour of its own.
 */
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

// Food8 uses both lists: its stands are there at once, while the pot follows after the sparkle.
const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "UnlockRes3_Food1", .revealed{"crabs", "lobsters"}},
    {.unlock = 4, .key = "UnlockRes3_Food4", .revealed{"greens"}},
    {.unlock = 5, .key = "UnlockRes3_Food5", .revealed{"lemon"}},
    {.unlock = 6, .key = "UnlockRes3_Food6", .revealed{"chilli"}},
    {.unlock = 7, .key = "UnlockRes3_Food7", .revealed{"herbs"}},
    {.unlock = 8, .key = "UnlockRes3_Food8", .revealed{"creamPot"}, .shown{"creamStands"}},
    {.unlock = 9, .key = "UnlockRes3_Food9", .revealed{"socola"}},
    {.unlock = 10, .key = "UnlockRes3_Food10", .revealed{"cherry"}},
};

// No range sets `landing`, so a lobster (dish 6) stays at 0.5 all the way.
const DishFlight kFlights[] = {
    {.first = 1, .last = 1, .scale = 0.8f},
    {.first = 2, .last = 9, .scale = 0.5f},
    {.first = 10, .last = 12, .scale = 0.6f},
};

}  // namespace

/// The Seafood Buffet.
class Res3Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  std::span<const DishFlight> Flights() const override { return kFlights; }
};
REGISTER_COMPONENT(Res3Handle);

}  // namespace game
