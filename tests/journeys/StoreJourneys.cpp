#include <cmath>

#include "engine/storage/Settings.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/ShopController.h"
#include "game/store/StorePacks.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using platform::TestStore;
using namespace GameConstan;

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// Where the shop is opened from on the map, and the tab that it opens on.
struct Place {
  const char* button;
  const char* tab;
};
constexpr Place kTopBarGems{"btnGems", "tabGem"};
constexpr Place kSideMenuShop{"btnShop", "tabBundles"};

struct Sale {
  Place place;
  const char* row;
  const ProductId* product;
  Pack (*pack)();
};

template <int n>
Pack Gems() {
  return StorePacks::GemPack(n);
}
template <int n>
Pack Combo() {
  return StorePacks::Combo(n);
}

const Sale kSales[] = {
    {kTopBarGems, "gemPack1", &IAP_GEM_PACK1, Gems<1>},
    {kTopBarGems, "gemPack2", &IAP_GEM_PACK2, Gems<2>},
    {kTopBarGems, "gemPack3", &IAP_GEM_PACK3, Gems<3>},
    {kTopBarGems, "gemPack4", &IAP_GEM_PACK4, Gems<4>},
    {kTopBarGems, "gemPack5", &IAP_GEM_PACK5, Gems<5>},
    {kTopBarGems, "gemPack6", &IAP_GEM_PACK6, Gems<6>},
    {kTopBarGems, "gemPack7", &IAP_GEM_PACK7, Gems<7>},
    {kTopBarGems, "gemPack8", &IAP_GEM_PACK8, Gems<8>},
    {kSideMenuShop, "combo1", &IAP_COMBO1, Combo<1>},
    {kSideMenuShop, "combo2", &IAP_COMBO2, Combo<2>},
    {kSideMenuShop, "combo3", &IAP_COMBO3, Combo<3>},
    {kSideMenuShop, "combo4", &IAP_COMBO4, Combo<4>},
    {kSideMenuShop, "combo5", &IAP_COMBO5, Combo<5>},
    {kSideMenuShop, "combo6", &IAP_COMBO6, Combo<6>},
};

/// What a purchase may change, read from the save.
struct Holdings {
  int coins, gems;
  int boosts[kBoostCount + 1];  ///< By boost number, from 1.
  float spent;
  int purchases;

  static Holdings Now() {
    Holdings now{GetCoin(), GetGem(), {}, Wallet().TotalPurchases, Wallet().CountPurchase};
    for (int boost = 1; boost <= kBoostCount; ++boost) {
      now.boosts[boost] = Wallet().GetBooster(static_cast<BOOST_TYPE>(boost - 1));
    }
    return now;
  }
};

/// Drags the shop's page, as a player would, until the row's button can be tapped.
void ScrollTo(Game& game, const std::string& button) {
  for (int drags = 0; drags < 6 && !game.Get(button).IsTappable(); ++drags) {
    game.Drag({900, 400}, {400, 400}).Wait(0.5f);
  }
}

std::string ExpectedTypeUser(float spent) {
  return (spent > 10 ? "VIPC" : "PUR_") + fmt::format("{}", spent);
}

class StoreJourney : public testing::TestWithParam<const char*> {};

// A new player on the map buys every pack that the shop sells, each from the button that leads to
// it, and pays in the chosen currency; the spend is booked on list prices whatever was paid.
TEST_P(StoreJourney, EveryShopPackIsBoughtFromWhereItIsSoldAndTheMapComesBack) {
  const std::string currency = GetParam();
  OnMap game{Regular(12).Pref("Num_IAPAds", 99).With([currency] {
    Settings::Override("StoreCurrency", currency);
    Wallet().Gems = 0;
  })};
  ASSERT_TRUE(game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5));
  std::vector<std::string> charged;

  for (const Sale& sale : kSales) {
    SCOPED_TRACE(sale.row);
    game.Tap(sale.place.button).Wait(1.5f);
    ASSERT_TRUE(ShopController::Instance);
    ASSERT_TRUE(game.IsShown(sale.place.tab));
    const std::string row = sale.row;
    EXPECT_EQ(game.Text(row + "/txtPrice"), GameSetting::getIAPPriceText(sale.product->Get()));
    EXPECT_TRUE(game.Text(row + "/txtPrice").starts_with(GameSetting::IAP_Currency));

    const Holdings before = Holdings::Now();
    const Pack pack = sale.pack();
    ScrollTo(game, row + "/btnBuy");
    game.Tap(row + "/btnBuy").Until("TestStoreSheet/sheet/btnBuy");
    EXPECT_TRUE(game.Text("txtPrice").ends_with(" " + currency)) << game.Text("txtPrice");
    game.Tap("TestStoreSheet/sheet/btnBuy").Until("btnTaptocontinue", 8);
    EXPECT_TRUE(RewardIAP2020::Instance);

    const Holdings after = Holdings::Now();
    EXPECT_EQ(after.coins, before.coins + pack.coins);
    EXPECT_EQ(after.gems, before.gems + pack.gems);
    EXPECT_GT(pack.gems + pack.coins, 0);
    for (int boost = 1; boost <= kBoostCount; ++boost) {
      const int bought = static_cast<int>(std::ranges::count(pack.boosts, boost)) * pack.eachBoost;
      EXPECT_EQ(after.boosts[boost], before.boosts[boost] + bought) << "boost " << boost;
    }
    if (pack.heartMinutes > 0) {
      EXPECT_FALSE(std::string{Wallet().TimeHeartInfinity}.empty());
    }
    EXPECT_NEAR(after.spent, before.spent + pack.listPrice, 0.001f);
    EXPECT_EQ(after.purchases, before.purchases + 1);
    EXPECT_EQ(std::string{Wallet().TypeUser}, ExpectedTypeUser(after.spent));
    EXPECT_EQ(std::string{Wallet().NoAds}, "ok");
    charged.push_back(sale.product->Get());
    EXPECT_EQ(TestStore::Charged(), charged);

    // The reward closes onto the shop, still open for more; closing it leads back to the map.
    game.Tap("btnTaptocontinue").Wait(3);
    EXPECT_FALSE(RewardIAP2020::Instance);
    EXPECT_TRUE(ShopController::Instance);
    game.Tap("btnClose").Wait(1.5f);
    EXPECT_FALSE(ShopController::Instance);
    // Closing the shop offers gem videos, and none are left to watch.
    EXPECT_TRUE(game.IsShown("UIMapHandle"));
  }
  EXPECT_EQ(Wallet().CountPurchase, static_cast<int>(std::size(kSales)));
}

INSTANTIATE_TEST_SUITE_P(Currencies, StoreJourney, testing::Values("USD", "EUR", "JPY"));

}  // namespace
}  // namespace game
