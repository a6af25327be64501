// The kinds of station that the donut shop lacks, in a kitchen made of its parts.

#include "engine/scene/Scenes.h"
#include "game/core/setting/LevelState.h"
#include "game/stations/Recipes.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/CookingClock.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "tests/game/level/LevelTest.h"

namespace game {
namespace {

using enum TypeMovePos;
using enum StationKind;

// Each pair in a step is the dish a plate holds before and after. The oven at POINT1 turns an
// empty plate into dish 2. The board at POINT2 has no step, because its food goes to the tray that
// names it as its cooker, and the tray at POINT3 turns a 2 into a 3.
const StationRule kStations[] = {
    {.places{POINT1}, .kind = Batch, .steps{{kEmptyPlate, 2}}},
    {.places{POINT2}, .kind = Batch},
    {.places{POINT3}, .kind = Tray, .cookers{POINT2}, .steps{{2, 3}}},
};
// This one rule serves the clocks of both the oven and the board, as both are of component
// BatchClock.
const ClockRule kClocks[] = {{.kind = TypeClock::PAN1, .item = GameSetting::DonutMachine_Juice_Up}};

class BatchKitchen final : public ManageRestarant {
  std::span<const FoodUnlock> Foods() const override { return {}; }
  std::span<const DishFlight> Flights() const override { return {}; }
};
class BatchStation final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
class BatchClock final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }
};
REGISTER_COMPONENT(BatchKitchen);
REGISTER_COMPONENT(BatchStation);
REGISTER_COMPONENT(BatchClock);

constexpr char kKitchen[] = R"xml(
<BatchKitchen kitchen="." LstItemClick="oven board tray" lstStorage="plate1 plate2 plate3">
  <StationSounds id="sounds"/>
  <Skeleton id="ObjProduct" skeleton="donut/pan"/>
  <Station id="oven" component="BatchStation" TypePos="POINT1" at="-200 0" size="90">
    <CookClock id="_clock" component="BatchClock"/>
  </Station>
  <Station id="board" component="BatchStation" TypePos="POINT2" size="90">
    <CookClock id="_clock" component="BatchClock" FriedFood="slice1 slice2"/>
  </Station>
  <Station id="tray" component="BatchStation" TypePos="POINT3" at="200 0" size="90">
    <Node id="slice1" active="false"/>
    <Node component="UpgradeSlot" item="1" levels="2 3"><Node id="slice2" active="false"/></Node>
  </Station>
  <Each k="1..3" line="0 0 1">
    <Plate id="plate{k}" component="StorageBase" line="{line}" at="{k * 100} -200" size="90"/>
  </Each>
</BatchKitchen>)xml";

TEST(BatchMachines, FillTheirOwnFreePlatesOrATrayWhoseSlicesWaitForADish) {
  Game game = Game::Sandbox();
  // The kitchen has to be built before Instance is read below, and its list of storage gives the
  // plates in the order that the lambda reports them.
  InstantiateText(kKitchen, Scenes::Find("Canvas"));
  GameSetting::isStartGame = true;
  const ManageRestarant& kitchen = *ManageRestarant::Instance;
  const auto plates = [&] {
    const auto& all = kitchen.lstStorage;
    return std::array{all[0]->IDFood, all[1]->IDFood, all[2]->IDFood};
  };

  game.Tap("board").Wait(30).Tap("tray");
  EXPECT_EQ(kitchen.StationAt(POINT3)->ReadyCount(), 1);
  EXPECT_FALSE(GameSetting::isItemFire);

  // The oven fills plate1 and plate2 with dish 2 and leaves plate3, on the other line, empty. The
  // first tap on the tray spends its one slice on plate1, making 3, so the second tap changes
  // nothing.
  game.Tap("oven").Wait(10).Tap("tray").Tap("tray");
  EXPECT_EQ(plates(), (std::array{3, 2, 0}));
  // With no free plate on its line the oven's new batch stays off the plates, while the board
  // gives the tray a fresh slice for plate2.
  game.Tap("oven").Tap("board").Wait(10);
  EXPECT_EQ(plates(), (std::array{3, 2, 0}));
  game.Tap("tray");
  EXPECT_EQ(plates(), (std::array{3, 3, 0}));

  EXPECT_EQ(Recipes::Of(3).value().size(), 2u);
  EXPECT_EQ(Recipes::StarterOf(*kitchen.StationAt(POINT3)), kitchen.StationAt(POINT2));
}

TEST(BatchMachines, TheBotWorksThemFromTheirRulesAlone) {
  Game game = level_test::Play({.target = 7, .patience = 90, .orders{{2}, {3, 2}}});
  // The level's own kitchen is switched off first, so that the bot plays with the batch kitchen
  // alone.
  game.Wait(4).Get("kitchen").node->SetActive(false);
  InstantiateText(kKitchen, Scenes::Find("Canvas"));
  EXPECT_TRUE(tools::Cook(game).won);
}

}  // namespace
}  // namespace game
