// What only Burger Queen does.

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
// 10, and the same again with the car on its way back, turned about. The boy walks 6 seconds each
// way, and faces the way he walks.
TEST_F(BurgerQueen, TheBoyAndHisDogStepInWhileTheCarDrivesByOneWayAndThenTheOther) {
  const Ref<Node> boy = Scenes::Find("rectBoy"), dog = Scenes::Find("boy2");
  const Ref<Node> car = Scenes::Find("car1");
  const auto stepIn = [&](float seconds) {
    return game.WaitFor([&] { return !boy->IsActiveSelf() && !dog->IsActiveSelf(); }, seconds);
  };
  ASSERT_TRUE(stepIn(15));
  const Vec2 carStart = car->position;
  for (const bool rightwards : {true, false}) {
    SCOPED_TRACE(rightwards ? "the car's way there" : "its way back");
    game.Wait(5);
    EXPECT_FALSE(boy->IsActiveSelf() || dog->IsActiveSelf());
    EXPECT_EQ(car->scale.x > 0, rightwards);
    EXPECT_NEAR(car->position.x, 0, 20) << "halfway across in 5 of its 10 seconds";

    game.Wait(5.1f);
    ASSERT_TRUE(boy->IsActiveSelf() && dog->IsActiveSelf());
    EXPECT_GT(boy->scale.x, 0);
    const float walkStart = boy->position.x;
    game.Wait(6);
    EXPECT_LT(boy->scale.x, 0) << "on his way back";
    EXPECT_GT(boy->position.x, walkStart);
    game.Wait(3.7f);
    EXPECT_TRUE(boy->IsActiveSelf());
    ASSERT_TRUE(stepIn(0.3f));
  }
  EXPECT_NEAR(car->position.x, carStart.x, 1) << "back where the round began";
}

}  // namespace
}  // namespace game
