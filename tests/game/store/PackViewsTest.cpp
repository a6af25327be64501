/*
 * Opens the store's views on the map and compares what they show with the GameSetting values
 * behind them, so most expectations follow the tables and the store's list. A Priced game waits
 * for isLoadIAPDone before the test body runs, because the prices compared below come from the
 * store's answer. Views are then opened by a tap or by template name, and their nodes are found by
 * name.
 */
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/store/PackViews.h"
#include "game/store/ShopController.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// A player on the map with the store's prices in.
class Priced : public OnMap {
 public:
  // The override travels in the save because the constructor waits for the prices; a currency set
  // in a test's body would come after they were listed.
  explicit Priced(const std::string& currency = "USD")
      : OnMap{Regular(12).With([currency] { Settings::Override("StoreCurrency", currency); })} {
    WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  }
};

TEST(BundleCard, ShowsTheBundleOfItsTableAmongTheShopsHampers) {
  Priced game;
  game.Tap("btnShop").Wait(1.5f);
  EXPECT_EQ(game.Text("bundle1/txtName"), "Rush Hour Bundle");
  EXPECT_EQ(game.Text("bundle1/txtGem"), std::to_string(GameSetting::B1_Gem));
  EXPECT_EQ(game.Text("bundle1/txtExtra"), "Extra");
  EXPECT_THAT(game.Text("bundle1/btnBuy"),
              testing::HasSubstr(GameSetting::getIAPPriceText(GameConstan::IAP_LimatedSale.Get())));
  const auto isBoost = [](const tools::Shown& shown) { return shown.node->name == "ObjBoost"; };
  EXPECT_EQ(std::ranges::count_if(game.Tree(), isBoost), GameSetting::lstBoostBundle.size());
}

TEST(ComboIAP, ShowsEachBoostOfItsHamperAtItsPlaceWithItsCount) {
  Priced game;
  Node& view = game.Open("Prefabs/ComboBoosts");
  const std::vector<int>& boosts = GameSetting::lstBoostCombo[6];
  const std::vector<Node*>& places = view.Child(0).Children();  // In its grid.
  ASSERT_EQ(places.size(), 12u);
  // Boosts count from 1 and places from 0, so boost 1 is at places[0] and boost 12 at places[11].
  // A boost missing from the hamper's list must have its place hidden.
  for (int boost = 1; boost <= 12; ++boost) {
    EXPECT_EQ(places[boost - 1]->IsActive(), std::ranges::count(boosts, boost) > 0) << boost;
  }
  EXPECT_EQ(game.Text("txtBoostNum"), fmt::format("x{}", GameSetting::QuatityBoostCombo[6]));
}

TEST(StarterPackControler, ItsPanelShrinksAwayAndIsGone) {
  Priced game;
  game.Open("Prefabs/StarterPackPanel");
  game.Tap("StarterPackPanel/btnClose").Wait(0.5f);
  EXPECT_FALSE(game.IsShown("StarterPackPanel"));
}

TEST(IAPInfo, ShowsThePricesByTheirPlaceInTheStoresListUnderTheirCurrency) {
  for (const char* currency : {"USD", "JPY"}) {
    Priced game{currency};
    game.Open("Prefabs/PriceBoard");
    EXPECT_EQ(game.Text("currency"), GameSetting::IAP_Currency);
    std::vector<std::string> prices;
    for (const tools::Shown& shown : game.Tree()) {
      if (shown.node->name == "price") prices.push_back(shown.Inspect().text);
    }
    const auto& list = GameSetting::localPriceArray;
    // Comparing whole vectors checks order and number together: a ninth price on the board, or two
    // swapped ones, fails.
    EXPECT_EQ(prices, std::vector(list.begin(), list.begin() + 8)) << currency;
    EXPECT_TRUE(IAPInfo::intance);
  }
}

}  // namespace
}  // namespace game
