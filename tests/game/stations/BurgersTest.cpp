// What only Burger Queen does.

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/core/setting/Stage.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/stations/looks/Upgradable.h"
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

/// Burger Queen with every item at one level, and one guest who wants a coffee and fries.
Game AtUpgrades(int level) {
  return Game::Level({1, 90, 1}, Save{}.With([=] {
    for (int item = 1; item <= GameSetting::Res4_PlateHotdog_Up.id; ++item) {
      DataManager::GetInstance().SetItemUpgradeData(4, item, level);
    }
    GameSetting::TIME_CUS = 600;
    GameSetting::TimeCreateCustomer = 1;
    GameSetting::_infoCusLevel = {{0, {.IDFood1 = 1, .IDFood2 = 10}}};
    GameSetting::Max_Cus = 1;
  }));
}

void OpenKitchen(Game& game) {
  level_test::ExcuseMissingStage(game);
  ASSERT_TRUE(game.WaitFor([] { return GameSetting::isStartGame; }, 20));
}

/// The dish that has just set off for its bubble, as it shows.
std::optional<tools::Shown> Flier(const Game& game) {
  for (const tools::Shown& shown : game.Tree()) {
    if (shown.node->name == "FlyingDish") return shown;
  }
  return std::nullopt;
}

TEST(BurgerQueenServes, TheCoffeeFliesLargerThanTheFries) {
  Game game = AtUpgrades(1);
  OpenKitchen(game);
  game.Tap("fryer");
  ASSERT_TRUE(game.WaitFor([&] { return game.IsShown("portion1"); }, 20));
  ASSERT_TRUE(game.WaitFor([] { return !Scenes::FindAll<CustomerObject>().empty(); }, 10));
  game.Wait(3);  // Seated, and the cup filled.

  const std::pair<const char*, float> kServed[] = {{"coffee", 0.65f}, {"fries", 0.52f}};
  for (const auto& [station, scale] : kServed) {
    SCOPED_TRACE(station);
    game.Tap(station);
    const std::optional<tools::Shown> flier = Flier(game);
    ASSERT_TRUE(flier);
    EXPECT_FLOAT_EQ(flier->node->scale.x, scale);
    EXPECT_FLOAT_EQ(flier->node->scale.y, scale);
    // At 1280x720 a unit is a pixel: the picture at that share of its own size.
    const Rect own = flier->node->Require<ConfigFoodBase>().Bounds();
    EXPECT_NEAR(flier->rect.Size().y, own.Size().y * scale, 1);
    game.Wait(1);
    EXPECT_FALSE(Flier(game)) << "gone once it has landed";
  }
}

/// Where the coffee machine's cups and their clocks, and the warmer's portions, stand at each level
/// of their items, in the machine's own plan.
struct Placed {
  std::string_view node;
  Vec2 at[3];  ///< By level; none where the level has no such place.
};

constexpr Vec2 kNone{-1000};
const Placed kPlan[] = {
    {"cup1", {{-16, -20}, {-57, -20}, {-92, -20}}},
    {"cup2", {kNone, {20, -20}, {-18, -22}}},
    {"cup3", {kNone, kNone, {55, -25}}},
    {"timer1", {{-10, 58}, {-50, 58}, {-87, 58}}},
    {"timer2", {kNone, {25, 58}, {-15, 58}}},
    {"timer3", {kNone, kNone, {60, 58}}},
    {"portion1", {{123, -41}, {161, -50}, {200, -50}}},
    {"portion2", {kNone, {84, -41}, {123, -41}}},
    {"portion3", {kNone, kNone, {45, -33}}},
};

/// On the screen each clock stands above its own cup's rim, and every mug on the machine.
void CheckCups(const Game& game, int level) {
  constexpr float kHalfMug = 30;
  const Rect machine = game.Get("coffee").rect;
  for (int k = 1; k <= level; ++k) {
    const Vec2 cup = game.Get(fmt::format("cup{}", k)).rect.min;
    const Rect ring = game.Get(fmt::format("drink{}/ImgClockEmpty", k)).rect;
    EXPECT_LT(ring.max.y, cup.y) << "clock " << k;
    EXPECT_NEAR(ring.At({0.5f, 0.5f}).x, cup.x, 8) << "clock " << k;
    EXPECT_GT(cup.x - kHalfMug, machine.min.x) << "cup " << k;
    EXPECT_LT(cup.x + kHalfMug, machine.max.x) << "cup " << k;
  }
}

TEST(BurgerQueenByLevel, CupsTheirClocksAndThePortionsStandWhereTheLevelPutsThem) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    Game game = AtUpgrades(level);
    OpenKitchen(game);
    game.Wait(0.2f);  // Every cup filling, under its clock.
    CheckCups(game, level);
    game.Tap("fryer");
    ASSERT_TRUE(game.WaitFor([&] { return game.IsShown("portion1"); }, 20));
    for (const Placed& place : kPlan) {
      const Vec2 expected = place.at[level - 1];
      const std::optional<tools::Shown> shown = game.Find(place.node);
      ASSERT_EQ(shown.has_value(), expected != kNone) << place.node;
      if (!shown) continue;
      // A portion's place is its slot, which the fryer's clock leaves shown while it is empty.
      const Node& slot = place.node.starts_with("portion") ? *shown->node->Parent() : *shown->node;
      EXPECT_EQ(slot.position, expected) << place.node;
    }
  }
}

/// The hot-dog grills that a lock stands over, as the screen shows them.
std::vector<std::string> LockedGrills(const Game& game) {
  std::vector<std::string> locked;
  for (const tools::Shown& cover : game.Tree()) {
    if (!cover.node->Get<UpgradeCover>()) continue;
    for (const Ref<ItemClickBase>& pan : ManageRestarant::Instance->LstItemClick) {
      const Node& place = *pan->GetNode().Parent();
      const bool isGrill = pan->GetNode().name >= "pan4" && pan->GetNode().name <= "pan6";
      if (isGrill && place.WorldPosition() == cover.node->WorldPosition()) {
        locked.push_back(pan->GetNode().name);
      }
    }
  }
  std::ranges::sort(locked);
  return locked;
}

TEST(BurgerQueenByLevel, EachGrillThatTheLevelAddsTakesTheLockOffItsPlace) {
  const std::vector<std::string> kLocked[] = {{"pan5", "pan6"}, {"pan6"}, {}};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    Game game = AtUpgrades(level);
    OpenKitchen(game);
    EXPECT_EQ(LockedGrills(game), kLocked[level - 1]);
    for (int k = 4; k <= 3 + level; ++k) EXPECT_TRUE(game.IsShown(fmt::format("pan{}", k)));
  }
}

}  // namespace
}  // namespace game
