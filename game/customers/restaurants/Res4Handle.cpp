#include "game/customers/restaurants/ManageRestarant.h"
#include "game/customers/street/Pacing.h"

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

// The road lies at the guests' heads and bubbles, so a boy pacing behind two seats is lost once
// they fill. He walks the width of the window instead, which takes him through the gaps and past
// the last seat's bubble, where the road stays clear.
constexpr Vec2 kStartBoyPos{-470, -40}, kEndBoyPos{500, -60};
constexpr Vec2 kStartCar{-620, -53}, kEndCar{640, -53};
constexpr float kWalkSeconds = 18;
constexpr float kPlaySeconds = 10;  ///< The boy has the road to himself between two cars.
constexpr float kDriveSeconds = 10;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

/// Burger Queen. Outside, a boy with his dog and a car take turns on the road.
class Res4Handle final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return kFoods; }

  void OnStarted() override {
    StartRoutine(PaceBetween(rectBoy, kStartBoyPos, kEndBoyPos, kWalkSeconds));
    StartRoutine(OnMoveCarPos());
  }

  Routine OnMoveCarPos() {
    car1->position = kStartCar;
    for (bool isOutward = true;; isOutward = !isOutward) {
      ShowBoy(true);
      co_await Seconds(kPlaySeconds);
      ShowBoy(false);
      const Vec2 goal = isOutward ? kEndCar : kStartCar;
      FaceTowards(*car1, goal);
      co_await Tween(car1).Move(goal, kDriveSeconds).Ease(Ease::Linear);
    }
  }

  void ShowBoy(bool isShown) {
    const float opacity = isShown ? 1 : 0;
    Tween(rectBoy).Opacity(opacity, kFadeSeconds);
    Tween(boy2).Opacity(opacity, kFadeSeconds);
  }

  Bound<Node> rectBoy{this, "rectBoy"};
  Bound<Node> boy2{this, "boy2"};  ///< His dog.
  Bound<Node> car1{this, "car1"};
};
REGISTER_COMPONENT(Res4Handle);

}  // namespace game
