/*
 * Plays the donut shop through taps and waits, then reads the outcome from plates, stations,
 * animations, sounds and the global flags of GameSetting. The fixture writes a save, starts a
 * level from it and offers short helpers for looking things up and for letting food bake or burn.
 * No game exists until Start or Open has run, so a test calls one of them before any other helper.
 * Open also waits until play has begun, while Start stops short of that for the test that looks at
 * the shop beforehand.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "game/core/Kitchen.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/data/save/DataManager.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/tutorials/TutorialManage.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using namespace GameSetting;
using testing::Contains;
using testing::Not;

/// The donut shop with every item at one level, and nobody to serve.
class DonutShop : public testing::Test {
 protected:
  // Builds the level without waiting for play to begin.
  void Start(int upgrades = 1, int level = 9, const Save& changes = {}) {
    const Save save = Save{}.With([=] {
      for (int item = 1; item <= Res1_Storage_Up.id; ++item) {
        DataManager::GetInstance().SetItemUpgradeData(1, item, upgrades);
      }
      // The first guest is put off far beyond the length of any test here, so that food stays
      // where the taps put it.
      _timeDelayInitCus = 1000;
      Mode_Level = 0;
      Condition_Level = 0;
      // Written last, so that a test's own changes win over the defaults above.
      changes.Write();
    });
    game.reset(new Game{Game::Level({1, level, 1}, save)});
  }

  void Open(int upgrades = 1, const Save& changes = {}) {
    Start(upgrades, 9, changes);
    ASSERT_TRUE(game->WaitFor([] { return isStartGame; }, 15));
    game->Wait(1);
  }

  ItemClickBase& Station(std::string_view name) {
    return *game->Get(name).node->Get<ItemClickBase>();
  }
  // Gives 0 for an empty plate.
  int OnPlate(int n) {
    return game->Get(fmt::format("plate{}", n)).node->Get<StorageBase>()->IDFood;
  }
  std::string Animation(std::string_view what) { return game->Get(what).Inspect().animation; }
  // The extra tenth of a second carries the clock just past the moment of change. Burn counts from
  // food that is already done, so it follows Bake.
  void Bake() { game->Wait(Common::TimeCookDonut + 0.1f); }
  void Burn() { game->Wait(Common::TimeBurntDonut + 0.1f); }

  std::unique_ptr<Game> game;
};

TEST_F(DonutShop, ToppingsGoOnTheFirstPlateThatTakesThem) {
  Open();
  game->Tap("dough").Tap("dough").Tap("pan1");
  EXPECT_EQ(OnPlate(1), 0) << "raw dough stays in the oven";
  Bake();
  // The donut from pan2 is moved first and lies on plate1. There kemdau turns the 2 into a 4,
  // which leaves plate2 as the plain donut for socola to turn into a 3.
  game->Tap("pan2").Tap("pan1").Tap("hat1").Tap("kemdau").Tap("socola");
  EXPECT_EQ(OnPlate(1), 4);
  EXPECT_EQ(OnPlate(2), 3);
  game->Tap("hat1").Tap("hat2").Tap("socola");
  EXPECT_EQ(game->Get("plate1/_configFood").Inspect().sprite, "Donut/FoodDone/cake6_1_1_1");
  EXPECT_EQ(OnPlate(2), 5);
}

TEST_F(DonutShop, ADonutWithoutAFreePlateBurnsAndTakesTwoQuickTapsToClear) {
  Open();
  game->Tap("dough").Tap("dough");
  Bake();
  // Two donuts now fill both plates, so the third has to stay in pan1 when it is tapped, and burns
  // there.
  game->Tap("pan1").Tap("pan2").Tap("dough");
  Bake();
  game->Tap("pan1");
  EXPECT_FALSE(isItemFire);
  Burn();
  EXPECT_TRUE(isItemFire);
  EXPECT_EQ(Animation("pan1/ObjProduct"), "lo1-banhchayLv1");

  game->Tap("dough");
  EXPECT_TRUE(Station("pan2").IsCooking()) << "a burnt pan is still occupied";
  // A gap of 0.6 seconds is too long for a pair. The late tap counts as the first of a new pair,
  // which the tap 0.3 seconds after it completes.
  game->Tap("pan1").Wait(0.6f).Tap("pan1");
  EXPECT_TRUE(Station("pan1").IsBurnt());
  EXPECT_FALSE(isItemRecebin);
  game->Wait(0.3f).Tap("pan1");
  EXPECT_TRUE(Station("pan1").IsFree());
  EXPECT_TRUE(isItemRecebin);
  EXPECT_FALSE(game->IsShown("smoke1"));
}

TEST_F(DonutShop, TwoQuickTapsThrowADishAwayButNotWithAToppingBetween) {
  Open();
  game->Tap("dough");
  Bake();
  // The topping between the two taps on plate1 breaks the pair, so the donut stays and becomes a
  // 3. The second of those taps opens a new pair, and the next one throws the dish away.
  game->Tap("pan1").Tap("plate1").Tap("socola").Tap("plate1");
  EXPECT_EQ(OnPlate(1), 3);
  game->Tap("plate1");
  EXPECT_EQ(OnPlate(1), 0);
  EXPECT_TRUE(isItemRecebin);
  EXPECT_EQ(Animation("bin"), "active");
}

TEST_F(DonutShop, UpgradesAddPansPlatesAndCups) {
  Open(2);
  for (int i = 0; i < 4; ++i) game->Tap("dough");
  Bake();
  game->Tap("pan4").Tap("pan3").Tap("pan2").Tap("pan1");
  EXPECT_EQ(OnPlate(4), 2);
  game->Wait(20);
  EXPECT_EQ(Station("juicer").ReadyCount(), 2);
  EXPECT_FALSE(game->IsShown("cup3"));
  EXPECT_FALSE(isItemFire) << "juice never burns";
}

TEST_F(DonutShop, TheJugFinishesItsCupBeforeItGoesBackToAnEmptiedOne) {
  Open(2);
  game->Wait(Common::TimeCookDonut_Juice);
  game->Tap("juicer");
  EXPECT_EQ(Station("juicer").ReadyCount(), 1) << "nobody wants it";
  // With no guest to serve, the first cup is emptied by hand. The jug has already moved on to cup2
  // and must fill that before it returns to cup1.
  Station("juicer")._clock->TakePortion(0);
  game->Wait(Common::TimeCookDonut_Juice);
  EXPECT_EQ(Animation("cup2/Skeleton"), "lv2-idle");
  EXPECT_EQ(Animation("cup1/Skeleton"), "lv2-active");
  game->Wait(Common::TimeCookDonut_Juice);
  EXPECT_EQ(game->Get("spout").node->position, Vec2{0});
  EXPECT_THAT(Audio::Audible(), Not(Contains("Sounds/loop_pour")));
}

TEST_F(DonutShop, NothingCooksInAPauseAndNothingBurnsInALesson) {
  Open();
  game->Tap("dough");
  OnPauseGame();
  game->Wait(30);
  EXPECT_TRUE(Station("pan1").IsCooking());
  UnPauseGame();
  // The donut can now finish baking, but the lesson keeps it from burning however long it is left.
  TutorialManage::isTutorial = true;
  game->Wait(30);
  EXPECT_EQ(Station("pan1").ReadyCount(), 1);
}

TEST_F(DonutShop, BoostsCookFastAndKeepFoodFromBurning) {
  Open();
  game->Tap("dough").Wait(4);
  valueBoost[6] = 2;
  // Both boosts begin with pan1 already 4 seconds into its baking, so it is done almost at once,
  // while the fresh dough in pan2 needs the short time in full.
  isUsingFaskcook = isNofire = true;
  game->Tap("dough").Wait(0.1f);
  EXPECT_EQ(Station("pan1").ReadyCount(), 1) << "it was already past the short time";
  game->Wait(2);
  EXPECT_EQ(Station("pan2").ReadyCount(), 1);
  game->Wait(30).Tap("pan1");
  EXPECT_EQ(OnPlate(1), 2);
  EXPECT_FALSE(isItemFire);
}

TEST_F(DonutShop, TheSecondChanceStartsTheBurnWindowOver) {
  Open();
  game->Tap("dough");
  Bake();
  game->Wait(Common::TimeBurntDonut - 1);
  Station("pan1")._clock->ResetUsingBoost();
  // The two waits together outlast the burn window, so only the reset between them keeps the fire
  // away. The last 1.2 seconds end 0.2 past the new window.
  game->Wait(Common::TimeBurntDonut - 1);
  EXPECT_FALSE(isItemFire);
  game->Wait(1.2f);
  EXPECT_TRUE(isItemFire);
}

TEST_F(DonutShop, TheOvenStaysHotUntilItsLastDonutIsDone) {
  Open();
  // The second donut starts 2 seconds after the first, so at this point the first has been done
  // for a second and the other still needs one. The oven has to stay on for it.
  game->Tap("dough").Wait(2).Tap("dough").Wait(Common::TimeCookDonut - 1);
  EXPECT_EQ(Animation("_animNhietdo"), "nhietdo-on");
  game->Wait(1.2f);
  EXPECT_EQ(Animation("_animNhietdo"), "nhietdo-off");
  EXPECT_THAT(Audio::Audible(), Not(Contains("Sounds/snd_fv_OvenWorking")));
}

TEST_F(DonutShop, NewFoodsAppearAfterTheBannerAndKnownOnesAreThereFromTheStart) {
  // The saved key makes hat2 a food already known, while hat1 is new at this level. The upgrade
  // effect is requested before the shop opens, to be shown once play starts.
  Start(1, 3, Save{}.Pref("Res1_Food5", "OK").With([] { Donut_Up.RequestUpgradeEffect(); }));
  EXPECT_TRUE(game->IsShown("hat2"));
  EXPECT_FALSE(game->IsShown("hat1"));

  ASSERT_TRUE(game->WaitFor([] { return isStartGame; }, 15));
  game->Wait(0.5f);
  EXPECT_TRUE(game->IsShown("hat1"));
  EXPECT_FALSE(game->IsShown("kemdau"));
  EXPECT_TRUE(Prefs::HasKey("Res1_Food3"));
  EXPECT_EQ(std::ranges::count(Audio::Played(), "Sounds/snd_ItemEffect"), 1);
  EXPECT_EQ(game->Get("dough/UpgradeEffect").node->ChildCount(), 1);
  // Taking a request clears it, so false here means that the shop has already used it.
  EXPECT_FALSE(Donut_Up.TakeUpgradeEffect());
}

}  // namespace
}  // namespace game
