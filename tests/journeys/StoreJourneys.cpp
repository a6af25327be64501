#include <cmath>

#include "engine/storage/Settings.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/map/ManageLevel.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/FirstPurchaseController.h"
#include "game/store/HelperPack.h"
#include "game/store/IAPStarterKit.h"
#include "game/store/ShopAI.h"
#include "game/store/ShopController.h"
#include "game/store/StorePacks.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using platform::TestStore;
using namespace GameConstan;

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// A way to a product: the taps that open what sells it, its buy button, and the taps that lead
/// back to the map once its reward popup is closed.
struct Place {
  std::vector<std::string> open;
  std::string shows;
  std::vector<std::string> close;
};

const Place kTopBarGems{{"btnGems"}, "tabGem", {"btnClose"}};
const Place kSideMenuShop{{"btnShop"}, "tabBundles", {"btnClose"}};
// A boost dearer than the gems held suggests the gem pack that covers the shortfall: after the
// first hamper, the smallest.
const Place kGemSuggestion{
    {"btnGems", "btnBoost", "itemShopBoost/btnBuy"}, "ShopAI", {"ShopAI/btnClose", "btnClose"}};
// The first-purchase gift's invitation sends the player to the shop's hampers, and the shop hands
// back to the gift, which now shows the code to mail.
const Place kFirstPurchaseGift{{"btnFPE", "btnStage"}, "tabBundles", {"btnClose", "btnClose"}};
const Place kStarterKits{{"btnStarterKit"}, "IAPStarterKit", {"btnClose"}};
// The helper pack closes with its reward popup.
const Place kHelperButton{{"btnHelperPack"}, "HelperPack", {}};

/// What a pack must bring; the amounts are its table's.
enum Grants { kCoins = 1, kGems = 2, kBoosts = 4, kHearts = 8 };

struct Sale {
  const Place* place;
  std::string buy;
  const ProductId* product;
  int grants;
};

// In the order a player finds them. A starter kit bought on sale is sold on at its regular price.
const Sale kSales[] = {
    {&kFirstPurchaseGift, "combo1/btnBuy", &IAP_COMBO1, kCoins | kGems | kBoosts | kHearts},
    {&kGemSuggestion, "itemShopGem1/btnBuy", &IAP_GEM_PACK1, kGems},
    {&kTopBarGems, "gemPack1/btnBuy", &IAP_GEM_PACK1, kGems},
    {&kTopBarGems, "gemPack2/btnBuy", &IAP_GEM_PACK2, kGems},
    {&kTopBarGems, "gemPack3/btnBuy", &IAP_GEM_PACK3, kGems | kHearts},
    {&kTopBarGems, "gemPack4/btnBuy", &IAP_GEM_PACK4, kGems | kHearts},
    {&kTopBarGems, "gemPack5/btnBuy", &IAP_GEM_PACK5, kGems | kHearts},
    {&kTopBarGems, "gemPack6/btnBuy", &IAP_GEM_PACK6, kGems | kHearts},
    {&kTopBarGems, "gemPack7/btnBuy", &IAP_GEM_PACK7, kGems | kHearts},
    {&kTopBarGems, "gemPack8/btnBuy", &IAP_GEM_PACK8, kGems | kHearts},
    {&kSideMenuShop, "combo1/btnBuy", &IAP_COMBO1, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo2/btnBuy", &IAP_COMBO2, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo3/btnBuy", &IAP_COMBO3, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo4/btnBuy", &IAP_COMBO4, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo5/btnBuy", &IAP_COMBO5, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo6/btnBuy", &IAP_COMBO6, kCoins | kGems | kBoosts | kHearts},
    {&kStarterKits, "btnBuy1", &IAP_StarterKit1_Sale, kCoins | kGems | kBoosts},
    {&kStarterKits, "btnBuy2", &IAP_StarterKit2_Sale, kCoins | kGems | kBoosts},
    {&kStarterKits, "btnBuy1", &IAP_StarterKit1, kCoins | kGems | kBoosts},
    {&kStarterKits, "btnBuy2", &IAP_StarterKit2, kCoins | kGems | kBoosts},
    {&kHelperButton, "btnBuy", &IAP_HELPER_PACK, kGems | kBoosts},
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

/// Drags the page, as a player would, as a player would, until the row's button can be tapped.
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
  // The map would otherwise open the next level's screen each time it is back in front.
  ManageLevel::Instance->isAutoShowLevel = false;
  std::vector<std::string> charged;

  for (const Sale& sale : kSales) {
    const std::string product = sale.product->Get();
    SCOPED_TRACE(sale.buy + " " + product);
    for (const std::string& tap : sale.place->open) game.Tap(tap).Wait(1.5f);
    ASSERT_TRUE(game.IsShown(sale.place->shows));
    ScrollTo(game, sale.buy);
    const std::string price = game.Text(sale.buy);
    EXPECT_THAT(price, testing::HasSubstr(GameSetting::getIAPPriceText(product)));
    EXPECT_THAT(price, testing::HasSubstr(GameSetting::IAP_Currency));

    const Holdings before = Holdings::Now();
    const std::optional<Pack> pack = StorePacks::ForProduct(product);
    ASSERT_TRUE(pack);
    game.Tap(sale.buy).Until("TestStoreSheet/sheet/btnBuy");
    EXPECT_TRUE(game.Text("txtPrice").ends_with(" " + currency)) << game.Text("txtPrice");
    game.Tap("TestStoreSheet/sheet/btnBuy").Until("btnTaptocontinue", 8);
    EXPECT_TRUE(RewardIAP2020::Instance);

    const Holdings after = Holdings::Now();
    EXPECT_EQ(pack->coins > 0, (sale.grants & kCoins) != 0);
    EXPECT_EQ(pack->gems > 0, (sale.grants & kGems) != 0);
    EXPECT_EQ(pack->heartMinutes > 0, (sale.grants & kHearts) != 0);
    EXPECT_EQ(after.coins, before.coins + pack->coins);
    EXPECT_EQ(after.gems, before.gems + pack->gems);
    int boostsBought = 0;
    for (int boost = 1; boost <= kBoostCount; ++boost) {
      int bought = static_cast<int>(std::ranges::count(pack->boosts, boost)) * pack->eachBoost;
      if (pack->helperBoost && boost == GameSetting::HP_TypeBoost) {
        bought = GameSetting::QuatityBoostHelperPack;
      }
      EXPECT_EQ(after.boosts[boost], before.boosts[boost] + bought) << "boost " << boost;
      boostsBought += bought;
    }
    EXPECT_EQ(boostsBought > 0, (sale.grants & kBoosts) != 0);
    if (pack->heartMinutes > 0) {
      EXPECT_FALSE(std::string{Wallet().TimeHeartInfinity}.empty());
    }
    EXPECT_NEAR(after.spent, before.spent + pack->listPrice, 0.001f);
    EXPECT_EQ(after.purchases, before.purchases + 1);
    EXPECT_EQ(std::string{Wallet().TypeUser}, ExpectedTypeUser(after.spent));
    EXPECT_EQ(std::string{Wallet().NoAds}, "ok");
    charged.push_back(product);
    EXPECT_EQ(TestStore::Charged(), charged);

    game.Tap("btnTaptocontinue").Wait(3);
    EXPECT_FALSE(RewardIAP2020::Instance);
    for (const std::string& tap : sale.place->close) game.Tap(tap).Wait(1.5f);
    EXPECT_FALSE(ShopController::Instance || ShopAI::Instance || IAPStarterKit::Instance ||
                 HelperPack::instance || FirstPurchaseController::Instance)
        << "back on the map";
  }
  EXPECT_EQ(Wallet().CountPurchase, static_cast<int>(std::size(kSales)));
}

INSTANTIATE_TEST_SUITE_P(Currencies, StoreJourney, testing::Values("USD", "EUR", "JPY"));

}  // namespace
}  // namespace game
