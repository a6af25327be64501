#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

#include "engine/storage/Settings.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/OfferMarks.h"
#include "game/events/SeasonPassControl.h"
#include "game/map/ManageLevel.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/FirstPurchaseController.h"
#include "game/store/HelperPack.h"
#include "game/store/IAPLimitedOffer.h"
#include "game/store/IAPStarterKit.h"
#include "game/store/PiggyBank.h"
#include "game/store/RestaurantOffers.h"
#include "game/store/ShopAI.h"
#include "game/store/ShopController.h"
#include "game/store/StorePacks.h"
#include "game/ui/hud/MiniTopbar.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/journeys/ToALevel.h"

namespace game {
namespace {

using platform::TestStore;
using namespace GameConstan;
using namespace journeys;

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// A way to a product: the taps that open what sells it, its buy button, and the taps that lead
/// back to where the player was once its reward popup is closed.
struct Place {
  std::vector<std::string> open;
  std::string shows;
  std::vector<std::string> close;
  void (*prepare)() = nullptr;  ///< What makes the place sell, before the taps.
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
// A boost that the player has run out of, tapped on the level's screen, opens the shop on its
// boosts; closing the shop goes back to that screen, and closing it to the map.
const Place kLevelScreenShop{
    {"Level12", "btnBoost1", "btnGem"}, "tabGem", {"btnClose", "btnClose"}, [] {
      Wallet().SetBooster(BOOST_TYPE::BOOST1, 0);
    }};
const Place kLevelScreenHampers{
    {"Level12", "btnBoost1", "btnBundles"}, "tabBundles", {"btnClose", "btnClose"}, [] {
      Wallet().SetBooster(BOOST_TYPE::BOOST1, 0);
    }};

/// What a pack must bring; the amounts are its table's.
enum Grants { kCoins = 1, kGems = 2, kBoosts = 4, kHearts = 8 };

struct Sale {
  const Place* place;
  std::string buy;
  const ProductId* product;
  int grants;
  /// Where two products share a store id, the pack of the one that this button sells.
  Pack (*pack)() = nullptr;
};

Pack LimitedSale() {
  return StorePacks::Bundle("IAP_LimatedSale", StorePacks::priceIAP_LimatedSale);
}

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
    {&kSideMenuShop, "bundle1/btnBuy", &IAP_LimatedSale, kGems | kBoosts, LimitedSale},
    {&kSideMenuShop, "combo1/btnBuy", &IAP_COMBO1, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo2/btnBuy", &IAP_COMBO2, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo3/btnBuy", &IAP_COMBO3, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo4/btnBuy", &IAP_COMBO4, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo5/btnBuy", &IAP_COMBO5, kCoins | kGems | kBoosts | kHearts},
    {&kSideMenuShop, "combo6/btnBuy", &IAP_COMBO6, kCoins | kGems | kBoosts | kHearts},
    {&kLevelScreenShop, "gemPack2/btnBuy", &IAP_GEM_PACK2, kGems},
    {&kLevelScreenHampers, "combo2/btnBuy", &IAP_COMBO2, kCoins | kGems | kBoosts | kHearts},
    {&kStarterKits, "btnBuy1", &IAP_StarterKit1_Sale, kCoins | kGems | kBoosts},
    {&kStarterKits, "btnBuy2", &IAP_StarterKit2_Sale, kCoins | kGems | kBoosts},
    {&kStarterKits, "btnBuy1", &IAP_StarterKit1, kCoins | kGems | kBoosts},
    {&kStarterKits, "btnBuy2", &IAP_StarterKit2, kCoins | kGems | kBoosts},
    {&kHelperButton, "btnBuy", &IAP_HELPER_PACK, kGems | kBoosts},
};

// What comes up by itself, or after a level, in the order a player meets it.
const Sale kLimitedOfferSale{nullptr, "btnBuy", &IAP_LimatedSale, kGems | kBoosts, LimitedSale};
const Sale kLimitedOfferRegular{nullptr, "btnBuy", &IAP_Bundle1, kGems | kBoosts};
const Sale kPiggyBank{nullptr, "buttonBuy", &IAP_PiggyBank, kGems};
const Sale kSeasonPass{nullptr, "btnBuy", &IAP_SeasonPassSale, kGems};
const Sale kLoseScreenShop{nullptr, "gemPack3/btnBuy", &IAP_GEM_PACK3, kGems | kHearts};
const Sale kStarterPack{nullptr, "btnBuy", &IAP_WELCOMEPACK_SALE, kCoins | kGems};
const Sale kSpecialOffer{nullptr, "btnBuy", &IAP_SUPER_WELCOMEPACK_SALE, kCoins | kGems | kBoosts};
const Sale kMegaPack{nullptr, "btnBuy", &IAP_MEGA_WELCOMEPACK_SALE, kCoins | kGems | kBoosts};

/// The restaurants' offers and the season pass only show the regular price beside their sale
/// price, so nothing sells these; the bundle's own sale product is the daily bonus panel's, with
/// the live events.
const ProductId* const kSoldElsewhere[] = {&IAP_WELCOMEPACK, &IAP_SUPER_WELCOMEPACK,
                                           &IAP_MEGA_WELCOMEPACK, &IAP_SeasonPass,
                                           &IAP_Bundle1_Sale};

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

/// Drags the page, as a player would, until the row's button can be tapped, and lets it come to
/// rest: a tap on a page that still glides only stops it.
void ScrollTo(Game& game, const std::string& button) {
  for (int drags = 0; drags < 8 && !game.Get(button).IsTappable(); ++drags) {
    game.Drag({800, 400}, {500, 400}, 0.6f).Wait(1.5f);
  }
}

/// A float written in general, with seven significant digits at most: the shortest text that reads
/// back as the sum would show its error, as "5.9799995" for 0.99 and 4.99.
std::string ExpectedTypeUser(float spent) {
  std::ostringstream amount;
  amount << std::setprecision(7) << spent;
  return (spent > 10 ? "VIPC" : "PUR_") + amount.str();
}

/// Everything that a player would notice of one purchase.
class Purchases {
 public:
  explicit Purchases(std::string currency) : currency{std::move(currency)} {}

  /// Taps the sale's button and the sheet's Buy, checks the save, and taps through the rewards.
  void Make(Game& game, const Sale& sale) {
    const std::string product = sale.product->Get();
    SCOPED_TRACE(sale.buy + " " + product);
    ScrollTo(game, sale.buy);
    const std::string price = game.Text(sale.buy);
    EXPECT_THAT(price, testing::HasSubstr(GameSetting::getIAPPriceText(product)));
    EXPECT_THAT(price, testing::HasSubstr(GameSetting::IAP_Currency));

    const Holdings before = Holdings::Now();
    const std::optional<Pack> pack = sale.pack ? sale.pack() : StorePacks::ForProduct(product);
    ASSERT_TRUE(pack);
    game.Tap(sale.buy).Until("TestStoreSheet/sheet/btnBuy");
    EXPECT_TRUE(game.Text("txtPrice").ends_with(" " + currency)) << game.Text("txtPrice");
    game.Tap("TestStoreSheet/sheet/btnBuy").Until("btnTaptocontinue", 8);
    EXPECT_TRUE(RewardIAP2020::Instance);
    Check(before, *pack, sale.grants);
    charged.push_back(product);
    EXPECT_EQ(TestStore::Charged(), charged);
    game.Tap("btnTaptocontinue").Wait(3);
    EXPECT_FALSE(RewardIAP2020::Instance);
  }

  /// Opens the place, buys there and goes back.
  void MakeAt(Game& game, const Sale& sale) {
    if (sale.place->prepare) sale.place->prepare();
    for (const std::string& tap : sale.place->open) game.Tap(tap).Wait(1.5f);
    ASSERT_TRUE(game.IsShown(sale.place->shows)) << sale.place->shows;
    Make(game, sale);
    for (const std::string& tap : sale.place->close) game.Tap(tap).Wait(1.5f);
  }

  std::vector<std::string> charged;

 private:
  static void Check(const Holdings& before, const Pack& pack, int grants) {
    const Holdings after = Holdings::Now();
    EXPECT_EQ(pack.coins > 0, (grants & kCoins) != 0);
    EXPECT_EQ(pack.gems > 0, (grants & kGems) != 0);
    EXPECT_EQ(pack.heartMinutes > 0, (grants & kHearts) != 0);
    EXPECT_EQ(after.coins, before.coins + pack.coins);
    EXPECT_EQ(after.gems, before.gems + pack.gems);
    int boostsBought = 0;
    for (int boost = 1; boost <= kBoostCount; ++boost) {
      int bought = static_cast<int>(std::ranges::count(pack.boosts, boost)) * pack.eachBoost;
      if (pack.helperBoost && boost == GameSetting::HP_TypeBoost) {
        bought = GameSetting::QuatityBoostHelperPack;
      }
      EXPECT_EQ(after.boosts[boost], before.boosts[boost] + bought) << "boost " << boost;
      boostsBought += bought;
    }
    EXPECT_EQ(boostsBought > 0, (grants & kBoosts) != 0);
    if (pack.heartMinutes > 0) {
      EXPECT_TRUE(GameSetting::CheckImmortalHeart());
    }
    EXPECT_NEAR(after.spent, before.spent + pack.listPrice, 0.001f);
    EXPECT_EQ(after.purchases, before.purchases + 1);
    EXPECT_EQ(std::string{Wallet().TypeUser}, ExpectedTypeUser(after.spent));
    EXPECT_EQ(std::string{Wallet().NoAds}, "ok");
  }

  std::string currency;
};

bool AStorePopupIsOpen() {
  return ShopController::Instance || ShopAI::Instance || IAPStarterKit::Instance ||
         HelperPack::instance || FirstPurchaseController::Instance || IAPLimitedOffer::instance ||
         PiggyBankManage::Instance || IAPManagerStarterPack::instance ||
         UISpecialOfferHandle::Instance || IAPManagerMegaPack::Instance;
}

Save Shopper(const std::string& currency, int level = 12) {
  return Regular(level).Pref("Num_IAPAds", 99).With([currency] {
    Settings::Override("StoreCurrency", currency);
    Wallet().Gems = 0;
  });
}

/// Where the season pass is first sold, still in the second restaurant.
constexpr int kSeasonPassLevel = 15;

class StoreJourney : public testing::TestWithParam<const char*> {};

// A new player on the map buys every pack that the shop sells, each from the button that leads to
// it, and pays in the chosen currency; the spend is booked on list prices whatever was paid.
TEST_P(StoreJourney, EveryShopPackIsBoughtFromWhereItIsSoldAndTheMapComesBack) {
  OnMap game{Shopper(GetParam())};
  ASSERT_TRUE(game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5));
  // The map would otherwise open the next level's screen each time it is back in front.
  ManageLevel::Instance->isAutoShowLevel = false;
  Purchases purchases{GetParam()};
  for (const Sale& sale : kSales) {
    purchases.MakeAt(game, sale);
    EXPECT_FALSE(AStorePopupIsOpen()) << sale.buy << ": back on the map";
    EXPECT_FALSE(game.IsShown("LevelScreen")) << sale.buy;
  }
  EXPECT_EQ(Wallet().CountPurchase, static_cast<int>(std::size(kSales)));
}

// A player who has had the first-purchase gift is offered the limited bundle on coming back to the
// map, buys the season pass's premium lane from its screen, and is offered each restaurant's three
// packs after its levels; the piggy bank, which nothing opens, is bought where it is drawn.
TEST_P(StoreJourney, EveryOfferIsBoughtWhereItComesUpAndThePlayerIsLedBack) {
  Game game{Shopper(GetParam(), kSeasonPassLevel).Pref(PlayerPrefKey::OPEN_OFFER, 2).With([] {
    Wallet().FPE_CLAIM = "1";
    // The lessons of the shop and the season pass, which the levels before would have given.
    for (const char* lesson : {PlayerPrefKey::FREEBOOST_X2_COINS, PlayerPrefKey::TUTORIAL_SSP}) {
      GameSetting::SetTutorial(lesson);
    }
  })};
  Purchases purchases{GetParam()};
  // The limited bundle, on sale and then at its regular price.
  game.Until("IAPLimitedOffer", 20).Wait(1);
  ASSERT_TRUE(GameSetting::isLoadIAPDone);
  ManageLevel::Instance->isAutoShowLevel = false;
  purchases.Make(game, kLimitedOfferSale);
  purchases.Make(game, kLimitedOfferRegular);
  game.Tap("btnClose").Wait(1.5f);
  EXPECT_FALSE(AStorePopupIsOpen());

  // A piggy bank that has filled, which closes with its reward popup.
  Prefs::SetInt(PiggyBankManage::GEMPIGGYBANK_COLLECT, 600);
  game.Open("Prefabs/PiggyPopup");
  purchases.Make(game, kPiggyBank);
  EXPECT_FALSE(AStorePopupIsOpen());
  EXPECT_EQ(Prefs::GetInt(PiggyBankManage::GEMPIGGYBANK_COLLECT), 0);

  // The season pass's premium lane, from its screen, which stays open after the purchase.
  game.Tap("btnSSP").Until("SeasonPassControl").Wait(1).Tap("btn2").Wait(2);
  purchases.Make(game, kSeasonPass);
  EXPECT_EQ(std::string{DataManager::GetDataModel().dataSeasonPass.SSP_PURCHASE}, "OK");
  EXPECT_FALSE(game.IsShown("IAPSeasonPass"));
  // The premium lane opens lock by lock, and the pass cannot be closed until it has.
  ASSERT_TRUE(game.WaitFor([] { return !SeasonPassControl::Instance->PlayingPurchaseSSP; }, 60));
  game.Wait(0.5f).Tap("panel/btnClose").Wait(1.5f);
  EXPECT_FALSE(game.IsShown("SeasonPassControl"));
  EXPECT_FALSE(MiniTopbar::Instance && MiniTopbar::Instance->show) << "a second bar on the map's";

  // A lost level in the second restaurant: the lose screen's shop, then the restaurant's first
  // offer on the way to the map.
  Choose(game, kSeasonPassLevel);
  Start(game);
  LoseAndWait(game);
  Wallet().SetBooster(BOOST_TYPE::BOOST1, 0);
  Press(game, "btnBoost1");
  game.Wait(1.5f).Tap("btnGem").Wait(1.5f);
  purchases.Make(game, kLoseScreenShop);
  game.Tap("btnClose").Wait(1.5f);
  ASSERT_TRUE(game.IsShown("GameLost")) << "back on the lose screen";
  game.Tap("btnClose");
  game.Until("IAPManagerStarterPack").Wait(1);
  purchases.Make(game, kStarterPack);
  AwaitMap(game);
  EXPECT_FALSE(AStorePopupIsOpen());

  // The next two come after later levels, won this time.
  for (const auto& [sale, popup] : {std::pair{&kSpecialOffer, "UISpecialOfferHandle"},
                                    std::pair{&kMegaPack, "IAPManagerMegaPack"}}) {
    GameSetting::_showSP = GameSetting::SP_Num;  // Levels ended since the last offer.
    // Back from a level, the map opens the next one's screen by itself.
    if (!game.IsShown("LevelScreen")) Choose(game, GameData::OnGetLevel(1));
    Start(game);
    WinAndContinue(game);
    game.Until(popup, 30).Wait(1);
    purchases.Make(game, *sale);
    AwaitMap(game);
    EXPECT_FALSE(AStorePopupIsOpen()) << popup;
  }
  for (const char* bought : {"BUY_STARTER_PACK_2", "BUY_SPECIAL_OFFER_2", "BUY_MEGA_PACK_2"}) {
    EXPECT_TRUE(OfferMarks::IsBought(bought)) << bought;
  }
}

INSTANTIATE_TEST_SUITE_P(Currencies, StoreJourney, testing::Values("USD", "EUR", "JPY"));

// Each product of the store's list is in one of the journeys, or is sold by nothing of the store's.
TEST(StoreJourney, CoverEveryProductThatTheStoreSells) {
  OnMap game{Regular(12)};
  // The tables name the products.
  ASSERT_TRUE(game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5));
  std::set<std::string> covered;
  for (const Sale& sale : kSales) covered.insert(sale.product->Get());
  for (const Sale* sale : {&kLimitedOfferSale, &kLimitedOfferRegular, &kPiggyBank, &kSeasonPass,
                           &kLoseScreenShop, &kStarterPack, &kSpecialOffer, &kMegaPack}) {
    covered.insert(sale->product->Get());
  }
  for (const ProductId* product : kSoldElsewhere) covered.insert(product->Get());
  const std::vector<std::string> sold = TestStore::Sold();
  EXPECT_EQ(covered, std::set<std::string>(sold.begin(), sold.end()));
}

}  // namespace
}  // namespace game
