// What only Burger Queen does.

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

TEST_F(BurgerQueen, TheBoyKeepsOneEvenWalkWhileTheCarComesAndGoes) {
  const Ref<Node> boy = Scenes::Find("rectBoy");
  const float x = boy->position.x;
  game.Wait(36);  // Three of his rounds, and both of the car's crossings.
  EXPECT_NEAR(boy->position.x, x, 10);
}

}  // namespace
}  // namespace game
