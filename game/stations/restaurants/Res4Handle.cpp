#include "game/stations/restaurants/ManageRestarant.h"
#include "game/stations/restaurants/Pacing.h"

namespace game {
namespace {

const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "UnlockRes4_Food1", .revealed{"buns", "patties"}, .shown{"burgerLine"}},
    {.unlock = 3, .key = "UnlockRes4_Food3", .revealed{"rolls", "sausages"}, .shown{"hotDogLine"}},
    {.unlock = 4, .key = "UnlockRes4_Food4", .revealed{"tomato"}},
    {.unlock = 5, .key = "UnlockRes4_Food5", .revealed{"lettuce"}},
    {.unlock = 6, .key = "UnlockRes4_Food6", .revealed{"cheese"}},
    {.unlock = 7, .key = "UnlockRes4_Food7", .revealed{"ketchup"}},
    {.unlock = 8, .key = "UnlockRes4_Food8", .revealed{"fryer"}, .shown{"fries"}},
};

// The near road lies at the guests' heads and bubbles, so a boy pacing behind two seats is lost
// once they fill. He walks the width of the window instead, which takes him through the gaps and
// past the last seat's bubble, where the road stays clear.
constexpr Vec2 kStartBoyPos{-470, -40}, kEndBoyPos{500, -60};
constexpr float kWalkSeconds = 18;
// The car keeps to the highway on the horizon, above the heads and bubbles, and its ends lie
// behind the walls beside the outer windows.
constexpr Vec2 kStartCar{-540, 255}, kEndCar{540, 255};
constexpr float kDriveSeconds = 14;
constexpr float kParkSeconds = 4;  ///< Out of sight, before it comes back the other way.

}  // namespace

/// Burger Queen. Outside, a boy walks his dog by the diner, and a car drives by on the highway.
class Res4Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }

  void OnStarted() override {
    StartRoutine(PaceBetween(rectBoy, kStartBoyPos, kEndBoyPos, kWalkSeconds));
    StartRoutine(PaceBetween(car1, kStartCar, kEndCar, kDriveSeconds, kParkSeconds));
  }

  Bound<Node> rectBoy{this, "rectBoy"};
  Bound<Node> car1{this, "car1"};
};
REGISTER_COMPONENT(Res4Handle);

}  // namespace game
