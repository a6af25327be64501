/*
 * Supplies the unlocks and flights from which `ManageRestarant` runs the German restaurant, and
 * adds no behaviour of its own.
 */
#include "game/stations/restaurants/ManageRestarant.h"

namespace game {
namespace {

// The slicer's row may stand last although its `unlock` is 3, because no row depends on another.
// Food1 brings its pans and plates at once, and only the meat waits for the sparkle.
const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "UnlockRes7_Food1", .revealed{"meat"}, .shown{"meatPans", "meatPlates"}},
    {.unlock = 4, .key = "UnlockRes7_Food4", .revealed{"oven"}, .shown{"pretzelPlates"}},
    {.unlock = 5, .key = "UnlockRes7_Food5", .revealed{"cabbage"}, .shown{"cabbagePans"}},
    {.unlock = 6, .key = "UnlockRes7_Food6", .revealed{"sausages"}},
    {.unlock = 7, .key = "UnlockRes7_Food7", .revealed{"broccoli"}},
    {.unlock = 8, .key = "UnlockRes7_Food8", .revealed{"cheese"}},
    {.unlock = 9, .key = "UnlockRes7_Food9", .revealed{"dumplings"}},
    {.unlock = 3, .key = "UnlockRes7_Food3", .revealed{"slicer"}, .shown{"fruitTray"}},
};

// Each shrinks as it goes: the juice and the fruit by a quarter, the plates by half.
const DishFlight kFlights[] = {
    {.first = 1, .last = 1, .scale = 0.75f, .landing = 0.75f},
    {.first = 2, .last = 2, .scale = 0.7f, .landing = 0.75f},
    {.first = 3, .last = 13, .scale = 0.75f, .landing = 0.5f},
};

}  // namespace

/// Brotzeit German.
class Res7Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  // Dish 3 sets off at 0.75 and lands at 0.375. A dish numbered 14 would match no range and not
  // fly.
  std::span<const DishFlight> Flights() const override { return kFlights; }
};
REGISTER_COMPONENT(Res7Handle);

}  // namespace game
