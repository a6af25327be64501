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

// The coffee and the burgers fly larger than the fries.
const DishFlight kFlights[] = {
    {.first = 1, .last = 9, .scale = 0.65f},
    {.first = 10, .last = 10, .scale = 0.52f},
};

constexpr float kLegSeconds = 6;     ///< The boy's walk, each way.
constexpr float kShownSeconds = 10;  ///< The boy and his dog stay out for this long...
constexpr float kDriveSeconds = 10;  ///< ...and then keep off the road while the car passes.

}  // namespace

/// Burger Queen. Outside, a boy walks to and fro by his dog on the road past the diner, and goes
/// in while a car drives by, one way and then the other, in a round of 40 seconds.
class Res4Handle final : public ManageRestarant {
 public:
  void Describe(Attributes& attributes) override {
    ManageRestarant::Describe(attributes);
    attributes.Add("startBoyPos", startBoyPos).Add("endBoyPos", endBoyPos);
    attributes.Add("startCar1", startCar1).Add("endCar1", endCar1);
  }

 private:
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  std::span<const DishFlight> Flights() const override { return kFlights; }
  void OnStarted() override { StartRoutine(Street()); }

  Routine Street() {
    car1->position = startCar1;
    for (;;) {
      co_await StrollBy();
      co_await Head(car1, endCar1, kDriveSeconds);
      co_await StrollBy();
      co_await Head(car1, startCar1, kDriveSeconds);
    }
  }

  /// Each time they come out, the boy sets off from his end of the walk again.
  Routine StrollBy() {
    ShowFigures(true);
    walk.Stop();
    walk = StartRoutine(PaceBetween(rectBoy, startBoyPos, endBoyPos, kLegSeconds));
    co_await Seconds(kShownSeconds);
    ShowFigures(false);
  }

  void ShowFigures(bool shown) {
    rectBoy->SetActive(shown);
    boy2->SetActive(shown);
  }

  Bound<Node> rectBoy{this, "rectBoy"};
  Bound<Node> boy2{this, "boy2"};  ///< Goes out and in with the boy.
  Bound<Node> car1{this, "car1"};
  Vec2 startBoyPos{45, -40};
  Vec2 endBoyPos{370, -60};
  /// Behind the walls at either side.
  Vec2 startCar1{-620, -53};
  Vec2 endCar1{640, -53};
  RoutineHandle walk;
};
REGISTER_COMPONENT(Res4Handle);

}  // namespace game
