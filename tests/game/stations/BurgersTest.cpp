// What only Burger Queen does.

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "tests/game/level/LevelTest.h"

namespace game {
namespace {

class BurgerQueen : public testing::Test {
 protected:
  void SetUp() override {
    level_test::ExcuseMissingStage(game);
    ASSERT_TRUE(game.WaitFor([] { return GameSetting::isStartGame; }, 20));
    game.Wait(1);
  }

  Game game = Game::Level({1, 90, 1}, Save{}.With([] { GameSetting::TIME_CUS = 600; }));
};

TEST_F(BurgerQueen, APattyNeedsABunAndAToppingNeedsAPatty) {
  constexpr int kBun = 0, kBurger = 2;
  const ManageRestarant& restaurant = *ManageRestarant::Instance;
  const Ref<ItemClickBase> pan = restaurant.StationAt(TypeMovePos::PAN1);
  const Ref<StorageBase> tray = restaurant.Plates(0).at(0);

  game.Tap("patties");
  ASSERT_TRUE(game.WaitFor([&] { return pan->ReadyCount() > 0; }, 12));
  game.Tap("pan1").Tap("rolls").Tap("pan1");
  EXPECT_EQ(pan->ReadyCount(), 1) << "neither an empty tray nor a hot dog bun takes it";

  game.Tap("buns").Tap("cheese");
  EXPECT_EQ(tray->Holding(), kBun);
  game.Tap("pan1");
  EXPECT_EQ(tray->Holding(), kBurger);
  EXPECT_TRUE(pan->IsFree());
}

// A round of 40 seconds: the boy and his dog are out for 10, then in while the car drives by for
// 10, and the same again with the car on its way back, turned about. Each time they come out the
// boy sets off from his end of the walk, facing the way he walks, and walks all of it in 6
// seconds.
TEST_F(BurgerQueen, TheBoyAndHisDogStepInWhileTheCarDrivesByOneWayAndThenTheOther) {
  constexpr Vec2 kWalkStart{45, -40}, kWalkEnd{370, -60};
  constexpr float kLegSeconds = 6, kMoment = 0.5f;
  const Ref<Node> boy = Scenes::Find("rectBoy"), dog = Scenes::Find("boy2");
  const Ref<Node> car = Scenes::Find("car1");
  const auto out = [&] { return boy->IsActiveSelf() && dog->IsActiveSelf(); };
  const auto in = [&] { return !boy->IsActiveSelf() && !dog->IsActiveSelf(); };
  ASSERT_TRUE(game.WaitFor(in, 15));
  const Vec2 carStart = car->position;
  for (int round = 1; round <= 3; ++round) {
    for (const bool rightwards : {true, false}) {
      SCOPED_TRACE(
          fmt::format("round {}, the car on its way {}", round, rightwards ? "there" : "back"));
      game.Wait(5);
      EXPECT_TRUE(in());
      EXPECT_EQ(car->scale.x > 0, rightwards);
      EXPECT_NEAR(car->position.x, 0, 20) << "halfway across in 5 of its 10 seconds";

      ASSERT_TRUE(game.WaitFor(out, 5.1f));
      game.Wait(kMoment);
      const Vec2 walked = (kWalkEnd - kWalkStart) * (kMoment / kLegSeconds);
      EXPECT_NEAR(boy->position.x, kWalkStart.x + walked.x, 2) << "just set off from his end";
      EXPECT_NEAR(boy->position.y, kWalkStart.y + walked.y, 1);
      EXPECT_GT(boy->scale.x, 0);
      game.Wait(kLegSeconds - kMoment + 0.05f);
      EXPECT_NEAR(boy->position.x, kWalkEnd.x, 4) << "all of the walk in its 6 seconds";
      EXPECT_LT(boy->scale.x, 0) << "on his way back";
      ASSERT_TRUE(game.WaitFor(in, 4.1f));
    }
  }
  EXPECT_NEAR(car->position.x, carStart.x, 1) << "back where the round began";
}

}  // namespace
}  // namespace game
