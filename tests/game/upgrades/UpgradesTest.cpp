/*
 * Plays through the upgrade screens: a save is prepared, a game starts with it, cards and buttons
 * are tapped, and then coins, levels, reports and the visible tree are checked. Many expected
 * values are read from the game's own tables, so new prices there need no change here, while the
 * payment cases mount a small table of their own. That table has to be mounted before the game is
 * created, and the upgrade screen has to be open before anything is bought. Some tests set global
 * state directly where playing up to it would take too long.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/text/Localisation.h"
#include "game/core/Common.h"
#include "game/core/GameConstan.h"
#include "game/core/Kitchen.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/ui/popup/UIController.h"
#include "game/upgrades/InfoUpgrade.h"
#include "game/upgrades/PopupUpgrade.h"
#include "game/upgrades/UpgradeOffer.h"
#include "platform/Analytics.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using namespace GameSetting;
using GameConstan::GetCoin;
using GameConstan::GetGem;

DataManager& Data() { return DataManager::GetInstance(); }

/// Due to play `level`, with nothing upgraded in the donut shop.
Save Player(int level, int coins, int gems = 0) {
  // Captured by value, so that the steps do not depend on parameters that end with this call.
  return Save{}.AtLevel(level).With([=] {
    IDWorldMap = 1;
    for (const CatalogueItem& entry : UpgradeCatalogue(1))
      Data().SetItemUpgradeData(1, entry.item.id, 1);
    Data().SetWorldmapCoins(1, coins);
    Data().GetDataCurrency().Gems = gems;
    // With the upgrade tutorial recorded as done, it does not get in the way of the taps that
    // follow.
    SetTutorial(PlayerPrefKey::TUTORIAL_UPGRADE);
  });
}

void OpenUpgrades(Game& game, int restaurant = 1) {
  UIController::OnShowUpgradeRes(restaurant);
  // Leaves the screen time to finish opening before a test taps on it.
  game.Wait(1.5f);
}

// Presses the button but does not promise a purchase: with too few coins this ends at the offer to
// pay the rest in gems, which the MissingCoins tests rely on.
void Buy(Game& game, std::string_view card) { game.Tap(card).Wait(0.5f).Tap("btnUpgrade").Wait(1); }

const TableUpgrade& Row(UpgradeItem item, int level) {
  // Levels count from 1 and rows from 0, so level 2 reads row 1. An unknown item or level throws
  // from at instead of returning a wrong row.
  return ConnectDB::SetUpgradeRest(item.restaurant).at(item.id).at(level - 1);
}

/// The juicer alone, at 1250 coins and `gems`, and 100 coins to a gem.
Resources::Mount::Files JuicerPriced(int gems) {
  // One item, number 1, with a row for each of three levels. A row's price is what it costs to
  // reach that level, so the 1250 coins are charged for going from 1 to 2.
  const UpgradeTable table{
      {1, {{.Index = 5}, {.Index = 4, .Price = 1250, .Price2 = gems}, {.Index = 3}}}};
  std::map<int, TableConvertGem> rates;
  for (const int id : GameConstan::lstIdRestaurant) rates[id].Value = 100;
  // These stand in for the game's tables only while the caller keeps them mounted, hence the mount
  // is declared before the game in each test and outlives it.
  return {{"tables/Upgrade1.json", ToJson(table).Dump()},
          {"tables/GemRestConvert.json", ToJson(rates).Dump()}};
}

TEST(Upgrades, APurchaseChargesOnceAndMovesTheRecommendationOn) {
  Game game = Game::Sandbox(Player(3, 200));
  OpenUpgrades(game);
  EXPECT_TRUE(game.IsShown("item2/face/ObjRecomemend"));

  game.Tap("item2").Wait(0.5f);
  EXPECT_EQ(game.Text("stat1/ObjInfo/txtCur"), fmt::format("{}s", Row(Pan_Donut_Up, 1).Index));
  EXPECT_EQ(game.Text("stat2/ObjInfo/txtUp"), "4");
  // Held before the tap, so that the second click reaches the same panel whatever Instance points
  // to by then.
  const Ref<InfoUpgrade> panel = InfoUpgrade::Instance;
  game.Tap("btnUpgrade");
  // A second click before the first has played out; it must not charge again.
  panel->OnClickUpgradeButton();
  game.Wait(1);

  EXPECT_EQ(GetCoin(), 200 - Row(Pan_Donut_Up, 2).Price);
  EXPECT_EQ(Pan_Donut_Up.Level(), 3);
  // This counter and the achievement below stand at 1 after two clicks, so the ignored click was
  // not counted either.
  EXPECT_EQ(Prefs::GetInt("UPGRADE_PROGRESS_RES1", 0), 1);
  EXPECT_EQ(Data().GetDataAchievement().GetScoreAchiment(21), 1);
  EXPECT_TRUE(game.IsShown("item2/face/imgButton/ObjMax"));
  EXPECT_TRUE(game.IsShown("item1/face/ObjRecomemend"));

  Buy(game, "item1");
  EXPECT_EQ(DonutMachine_Juice_Up.Level(), 2) << "the starting coins pay for the tutorial's two";
}

TEST(Upgrades, TheNextLevelHasTheNewPriceTimeSlotsAndLook) {
  Game game = Game::Sandbox(Player(5, 5000));
  OpenUpgrades(game);
  for (const auto* card : {"item1", "item2", "item9"}) Buy(game, card);
  // Item5 is on another tab, and its card can be tapped only once that tab is open.
  game.Tap("tabCarrot").Wait(1.5f);
  Buy(game, "item5");
  game.Tap("btnClose").Wait(0.5f);

  SelectStage(NextStageOf(1, 5));
  Scenes::Load(tools::kLevelScene);
  game.Wait(8);
  // What Index means depends on the item: a selling price here, a cooking time for the pan on the
  // next line, a number of plates for a plate.
  EXPECT_EQ(Common::Socola_Price.Get(), Row(Socola_Up, 2).Index);
  EXPECT_LT(Common::TimeCookDonut.Get(), Row(Pan_Donut_Up, 1).Index);
  EXPECT_TRUE(game.IsShown("pan4"));
  EXPECT_TRUE(game.IsShown("plate4"));
  EXPECT_TRUE(game.IsShown("cup2"));
  // The upper bound: one purchase adds the second cup and not the third as well.
  EXPECT_FALSE(game.IsShown("cup3"));
  EXPECT_TRUE(std::ranges::any_of(
      game.Tree(), [](const auto& shown) { return shown.Inspect().sprite == "Donut/Up2/socola"; }));
}

TEST(Upgrades, LockedAndFullItemsCannotBeBought) {
  // Level 3 is the full level, so item4 has nothing left to sell, while item8 is still locked for
  // a player at level 3.
  Game game = Game::Sandbox(Player(3, 5000).With([] { Data().SetItemUpgradeData(1, 4, 3); }));
  OpenUpgrades(game);
  game.Tap("tabCarrot").Wait(1.5f);
  for (const auto& [card, shows] : {std::pair{"item8", "txtLock"}, {"item4", "txtMax"}}) {
    game.Tap(card).Wait(0.5f);
    EXPECT_TRUE(game.IsShown(shows)) << card;
    EXPECT_FALSE(game.IsShown("btnUpgrade")) << card;
    // There is no button to tap, so the handler is called directly: it has to refuse by itself and
    // not rely on the button being hidden.
    InfoUpgrade::Instance->OnClickUpgradeButton();
    game.Tap("btnClose").Wait(0.5f);
  }
  EXPECT_EQ(GetCoin(), 5000);
}

// Gold pays everywhere; a full item must not look as if it still had something to sell.
TEST(Upgrades, OnlyWhatCanBeBoughtWearsTheGoldOfPaying) {
  Game game = Game::Sandbox(Player(3, 5000).With([] { Data().SetItemUpgradeData(1, 4, 3); }));
  OpenUpgrades(game);
  game.Tap("tabCarrot").Wait(1.5f);
  const struct {
    std::string_view card, plate, label;
  } cards[] = {{"item5", "ui/button-gold", "ObjPrice"},
               {"item4", "ui/inset", "ObjMax"},
               {"item8", "ui/button-grey", "txtUnlock"}};
  // The plate and its label depend on the state of the item, which a look at the templates alone
  // would not show.
  for (const auto& [card, plate, label] : cards) {
    const std::string button = fmt::format("{}/face/imgButton", card);
    EXPECT_EQ(game.Get(button).Inspect().sprite, plate) << card;
    EXPECT_TRUE(game.IsShown(button + "/" + std::string{label})) << card;
  }
  game.Tap("item5").Wait(0.5f);
  EXPECT_EQ(game.Get("btnUpgrade/face").Inspect().sprite, "ui/button-gold");
}

TEST(Upgrades, AnItemIsUnboxedOnlyOnceEvenIfThatIsCutShort) {
  Game game = Game::Sandbox(Player(3, 0));
  OpenUpgrades(game);
  // Short enough to catch the unboxing under way, with the lock still on the card.
  game.Tap("tabCarrot").Wait(0.3f);
  EXPECT_TRUE(game.IsShown("item4/face/ObjLockItem"));
  // Leaving the tab cuts the unboxing short. On return the lock must be gone and the item at full
  // size, so the unboxing has to count as seen before its animation ends.
  game.Tap("tabCook").Tap("tabCarrot").Wait(0.1f);
  EXPECT_FALSE(game.IsShown("item4/face/ObjLockItem"));
  EXPECT_EQ(game.Get("item4/face/objUnlockItem").node->scale, Vec2{1});
}

TEST(Upgrades, AnItemOfAGateLevelWaitsForTheGate) {
  Game game = Game::Sandbox(Player(21, 0));
  // Ids count from 1 and the catalogue from 0; this works as long as the catalogue is in the order
  // of the ids.
  const CatalogueItem& fruit = UpgradeCatalogue(2)[Res2_Fruit_Up.id - 1];
  // If the table moved this item to another level, the checks below would no longer be about a
  // gate.
  ASSERT_EQ(Row(Res2_Fruit_Up, 1).levelUnlock, 21);
  // The player has no coins, so CanBuy tells whether the item is open for sale and not whether it
  // can be paid for.
  EXPECT_TRUE(UpgradeOffer::For(fruit)->CanBuy());
  // Without this key the gate counts as not passed, and level 21 alone is not enough.
  Prefs::DeleteKey("Unlock121");
  EXPECT_FALSE(UpgradeOffer::For(fruit)->CanBuy());
}

TEST(Upgrades, ClosingAfterAWinAlwaysLeadsSomewhere) {
  for (const int period : {0, 1}) {
    Game game = Game::Level({1, 5, 1});
    // Set by hand in place of playing the stage to a win.
    isGamewin = true;
    SP_Res[1] = SP_On = 1;
    SP_Num = period;
    // Both offers of the restaurant bought: nothing opens, and still the map comes.
    for (const char* offer : {PlayerPrefKey::BUY_STARTER_PACK, PlayerPrefKey::BUY_SPECIAL_OFFER})
      Prefs::SetString(fmt::format("{}_{}", offer, IDRestaurant), "OK");
    game.Wait(5);
    OpenUpgrades(game);
    game.Tap("btnClose");
    EXPECT_TRUE(game.WaitFor([] { return GameSetting::STATUSGAME == STATUSGAME::SceneMap; }, 10));
  }
}

TEST(Upgrades, APurchaseFromTheMapIsReportedWithItsPlaceAndBalances) {
  Game game{Player(6, 1000)};
  game.Until("Level6", 15).Wait(3).Tap("Level6").Wait(1).Tap("btnUpgrade").Wait(1.5f);
  game.Tap("tabCook").Wait(1);
  Buy(game, "item1");
  std::string log;
  // All reports are joined into one text, so the search below does not care which of them holds a
  // field.
  for (const Json& line : platform::Analytics::Lines()) log += line.Dump();
  // The last string spans two neighbouring fields, so it also fixes their order. Its 1000 is the
  // balance the player started with, before the price was taken.
  for (const char* told : {"CURRENT_MAP", "CURRENT_RES", R"("Last_Level_Played":"Res1_)",
                           R"("Detail":"Res1Item1_Juicer","coin_before":1000)"}) {
    EXPECT_NE(log.find(told), std::string::npos) << told;
  }
}

TEST(Upgrades, EveryItemHasItsNameItsRowsAndItsPictures) {
  Game game = Game::Sandbox();
  for (const int restaurant : GameConstan::lstIdRestaurant) {
    const std::string bundleName = fmt::format("res{}", restaurant);
    // Bundles up to IDRes4 ship with the game; those of later restaurants are looked for in the
    // downloads folder beside the resources.
    const auto file = restaurant <= GameConstan::IDRes4
                          ? Bundle::ShippedPath(bundleName)
                          : Resources::Folder().parent_path() / "downloads" / bundleName;
    // Restaurant 1 has no bundle to open, so it leaves the sprite list as it is.
    const auto bundle = restaurant > 1 ? Bundle::Open(file) : nullptr;
    if (bundle) listSpriteRes.paths = bundle->Sprites();

    std::set<std::string> names;
    for (const CatalogueItem& entry : UpgradeCatalogue(restaurant)) {
      SCOPED_TRACE(entry.PlainTerm());
      EXPECT_TRUE(Localisation::HasTerm(entry.PlainTerm()));
      // The set is new for each restaurant, so a name may return in another one but not twice in
      // the same.
      EXPECT_TRUE(names.insert(Row(entry.item, 1).NameItem).second) << "it would never be unboxed";
      for (int level = 1; level <= CatalogueItem::kFullLevel; ++level) {
        // Compares two truths: a food row with Type 1 fails, and so does any other row without it.
        EXPECT_EQ(Row(entry.item, level).Type == 1, entry.kind != UpgradeKind::Food);
        EXPECT_TRUE(Resources::FindSprite(entry.Picture(level))) << entry.look << level;
      }
    }
  }
}

/// Pans and plates, and the cups and portions that there are once every machine has run.
int SlotsInTheKitchen(tools::Driver& game) {
  using enum StationKind;
  const ManageRestarant& kitchen = *ManageRestarant::Instance;
  // Batch machines have to run before anything is counted, because cups and trays are counted by
  // the portions ready in them.
  for (const auto& station : kitchen.LstItemClick) {
    if (station->IsLive() && station->Rule().kind == Batch) station->RestaurantAction();
  }
  game.Wait(12);
  int slots =
      std::ranges::count_if(kitchen.lstStorage, [](auto& plate) { return plate->IsLive(); });
  for (const auto& station : kitchen.LstItemClick) {
    if (!station->IsLive()) continue;
    const StationKind kind = station->Rule().kind;
    // A pan station is one slot, while a single drinks or tray station adds as many as it has
    // ready.
    if (kind == Pan) slots += 1;
    if (kind == Drinks || kind == Tray) slots += station->ReadyCount();
  }
  return slots;
}

TEST(Upgrades, EveryKitchenHasTheSlotsThatItsUpgradesPromise) {
  constexpr StageId kLastLevels[] = {{1, 10, 1}, {1, 30, 1}, {1, 60, 1}, {1, 90, 1},
                                     {2, 30, 1}, {2, 60, 1}, {2, 120, 1}};
  for (const StageId stage : kLastLevels) {
    for (int level = 1; level <= CatalogueItem::kFullLevel; ++level) {
      // Declared before the game because the lambda adds to it while the save is being applied.
      int promised = 0;
      Game game = Game::Level(stage, Save{}.With([&] {
        for (const CatalogueItem& entry : UpgradeCatalogue(IDRestaurant)) {
          Data().SetItemUpgradeData(IDRestaurant, entry.item.id, level);
          const TableUpgrade& row = Row(entry.item, level);
          // Plates keep their number in Index, the other kinds in Slot; the sum is what the
          // kitchen is compared with.
          promised += entry.kind == UpgradeKind::Plate ? row.Index : row.Slot;
        }
        Common::LoadFoodPrice(IDRestaurant);
      }));
      ASSERT_TRUE(game.WaitFor([] { return isStartGame; }, 10));
      EXPECT_EQ(SlotsInTheKitchen(game.Wait(1)), promised) << IDRestaurant << " at " << level;
    }
  }
}

TEST(MissingCoins, GemsMakeUpTheRestOrNothingIsSpent) {
  // The gems asked for are the missing coins at 100 to a gem, rounded up, plus the gems in the
  // price itself. With 50 coins 1200 are missing, which is 12 gems; with 49 it is 1201, which is
  // 13. With 1150 coins and 4 listed gems it is 1 + 4 = 5. With 5000 coins none are missing, and
  // only the 4 listed ones are asked for.
  const struct {
    int coins, gems, listedGems;
    std::string_view asked;
    // Where level stays 1 the gems did not suffice: both balances are untouched and the offer
    // stays open.
    int coinsLeft, gemsLeft, level;
  } cases[] = {
      {50, 12, 0, "12", 0, 0, 2}, {49, 20, 0, "13", 0, 7, 2},    {49, 12, 0, "13", 49, 12, 1},
      {1150, 9, 4, "5", 0, 4, 2}, {5000, 3, 4, "4", 5000, 3, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} coins, {} gems", each.coins, each.gems));
    const Resources::Mount tables{JuicerPriced(each.listedGems)};
    Game game = Game::Sandbox(Player(3, each.coins, each.gems));
    OpenUpgrades(game);
    Buy(game, "item1");
    EXPECT_EQ(game.Text("objGems/txtGem"), each.asked);
    game.Tap("btnPay").Wait(0.5f);
    EXPECT_EQ(GetCoin(), each.coinsLeft);
    EXPECT_EQ(GetGem(), each.gemsLeft);
    EXPECT_EQ(DonutMachine_Juice_Up.Level(), each.level);
    EXPECT_EQ(game.IsShown("ConvertCoinToGem"), each.level == 1);
  }
}

// As when a second upgrade screen has been opened and closed over the first one.
TEST(MissingCoins, PayingUpdatesThePanelsOwnScreenWhicheverIsCurrent) {
  const Resources::Mount tables{JuicerPriced(0)};
  Game game = Game::Sandbox(Player(3, 50, 12));
  OpenUpgrades(game);
  Buy(game, "item1");
  // The panel must find its screen without the global pointer. The 50 coins and 12 gems cover 1250
  // exactly, so both the purchase and the empty gem balance can be checked.
  PopupUpgrade::Instance = nullptr;
  game.Tap("btnPay").Wait(0.5f);
  EXPECT_EQ(DonutMachine_Juice_Up.Level(), 2);
  EXPECT_EQ(GetGem(), 0);
  EXPECT_FALSE(game.IsShown("ConvertCoinToGem"));
}

TEST(MissingCoins, WithoutARateGemsAreNotOffered) {
  // 5000 gems are plenty, so a missing pay button cannot be put down to too few of them.
  Game game = Game::Sandbox(Player(3, 10, 5000));
  IDRestaurant = GameConstan::IDRes8;
  UIController::InitPopupConvertCoinToGem(500, 1);
  EXPECT_TRUE(game.Wait(0.5f).IsShown("ConvertCoinToGem"));
  EXPECT_FALSE(game.IsShown("btnPay"));
}

TEST(MissingCoins, TheDaysLastVideoGivesCoinsButBuysNothing) {
  Game game = Game::Sandbox(Player(3, 0));
  OpenUpgrades(game);
  Buy(game, "item1");
  // One short of the daily limit, so the next video is the last of the day.
  Prefs::SetInt(PlayerPrefKey::CONVERT_ADS_QUANTITY, FreeBoostAdsQuantity - 1);
  game.Wait(3).Tap("btnWatchAds").Until("AdClip").Wait(5.5f).Until("BoxReward2020");
  // The player began with 0 coins, so a balance equal to the reward shows that nothing was taken
  // for the upgrade.
  EXPECT_EQ(GetCoin(), FreeBoostAdsReward);
  EXPECT_EQ(DonutMachine_Juice_Up.Level(), 1);

  // The limit is now reached, so a newly opened offer comes without the video button.
  UIController::InitPopupConvertCoinToGem(500, 1);
  EXPECT_FALSE(game.Wait(0.5f).IsShown("btnWatchAds"));
}

}  // namespace
}  // namespace game
