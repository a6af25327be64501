/*
 * Plays the shop as a player would on the map: taps open it, the test store's sheet or a scripted
 * answer settles the purchase, and the wallet, the list of charges and the screens left open are
 * checked. Most tests start from a Shopper with no gems, so a balance read after a purchase is
 * exactly what was granted. Buy takes one purchase all the way from the row's button to the closed
 * rewards. The later tests turn to the gem suggestion and to payments that land without a tap.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/OfferMarks.h"
#include "game/events/DailyBonus.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/services/videos/IAPAds.h"
#include "game/store/IAPItem.h"
#include "game/store/ShopAI.h"
#include "game/store/ShopController.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using platform::TestStore;

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// A player on the map with the store's prices in, who has watched every gem video there is.
class Shopper : public OnMap {
 public:
  // The steps added here follow those of the save passed in, and set the gems to 0 before the map
  // opens. Passing 0 for the videos leaves some to watch, which the test of the offer on closing
  // needs.
  explicit Shopper(Save save = Regular(12), int gemVideosWatched = 99, Vec2 window = {1280, 720})
      : OnMap{save.Pref("Num_IAPAds", gemVideosWatched).With([] { Wallet().Gems = 0; }),
              {.size = window}} {
    WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  }

  /// Taps the row's button and the sheet's Buy, and taps through the rewards.
  Shopper& Buy(std::string_view row) {
    // The sheet's button is tapped by its full path because the row's own button is called btnBuy
    // too.
    Tap(std::string{row} + "/btnBuy").Until("btnBuy").Tap("TestStoreSheet/sheet/btnBuy");
    // The rewards take a while to offer their button, and the wait after the tap lets them leave
    // before the caller looks at the screen or taps again.
    Until("btnTaptocontinue", 8).Tap("btnTaptocontinue").Wait(3);
    return *this;
  }
};

TEST(Shop, TheGemButtonOpensTheGemsAndRowOneShowsAndGivesItsOwnPack) {
  Shopper game;
  game.Tap("btnGems").Wait(1.5f);
  ASSERT_TRUE(ShopController::Instance);
  EXPECT_TRUE(game.IsShown("tabGem"));
  EXPECT_FALSE(game.IsShown("tabBundles"));
  // The table is indexed by pack number, so row gemPack1 goes with entry 1, not entry 0.
  EXPECT_EQ(game.Text("gemPack1/txtGem"), std::to_string(GameSetting::GemsPackSales[1]));
  EXPECT_EQ(game.Text("gemPack1/txtPrice"), "$0.99");
  game.Buy("gemPack1");
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::GemsPackSales[1]);
  // The tier carries the total spent, which after one purchase at $0.99 is 0.99.
  EXPECT_EQ(std::string{Wallet().TypeUser}, "PUR_0.99");
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_GEM_PACK1.Get()});
  EXPECT_TRUE(ShopController::Instance) << "the shop stays open for more";
}

TEST(Shop, CancellingOnTheStoresSheetClosesItAndNothingElseWhileAFailureStillSaysSo) {
  Shopper game;
  game.Tap("btnGems").Wait(1.5f);
  game.Tap("gemPack1/btnBuy").Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnCancel");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("TestStoreSheet"));
  EXPECT_FALSE(game.IsShown("UiPurchaseFail"));
  EXPECT_FALSE(game.IsShown("UINoInternetEvent"));
  EXPECT_TRUE(ShopController::Instance) << "the player is left where they were";
  EXPECT_EQ(GameConstan::GetGem(), 0);
  EXPECT_TRUE(TestStore::Charged().empty());

  // A scripted answer takes the place of the sheet, so this second purchase fails without a tap on
  // it. The cancelled one above had no script and so showed the sheet.
  TestStore::TheScript().answers.push_back({TestStore::Answer::Fail});
  game.Tap("gemPack1/btnBuy").Until("UiPurchaseFail");
  EXPECT_EQ(GameConstan::GetGem(), 0);
}

TEST(Shop, TheStoresSheetRestsWholeInTheWindowAtEveryShape) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    Shopper game{Regular(12), 99, window};
    game.Tap("btnGems").Wait(1.5f);
    game.Tap("gemPack1/btnBuy").Until("TestStoreSheet").Wait(1);
    const Rect sheet = game.Get("TestStoreSheet/sheet").rect;
    // The sheet may touch the window's sides but must leave a gap above and below, hence the
    // strict comparisons for y.
    EXPECT_GE(sheet.min.x, 0);
    EXPECT_LE(sheet.max.x, window.x);
    EXPECT_GT(sheet.min.y, 0);
    EXPECT_LT(sheet.max.y, window.y) << "its foot stands above the window's edge";
    EXPECT_TRUE(game.Get("TestStoreSheet/sheet/btnCancel").IsTappable());
    game.Tap("TestStoreSheet/sheet/btnCancel").Wait(1);
    EXPECT_FALSE(game.IsShown("TestStoreSheet"));
  }
}

TEST(Shop, TheShopButtonOpensTheHampersAndAComboGivesItsBoostsAndHearts) {
  Shopper game;
  game.Tap("btnShop").Wait(1.5f);
  ASSERT_TRUE(game.IsShown("tabBundles"));
  // Coins and boosts keep what the save gave them, unlike the gems, so they are compared with
  // their amounts before the purchase.
  const int coins = GameConstan::GetCoin(), boost1 = Wallet().GetBooster(BOOST_TYPE::BOOST1);
  game.Buy("combo1");
  EXPECT_EQ(GameConstan::GetCoin(), coins + GameSetting::CoinsComboSales[1]);
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::GemsComboSales[1]);
  EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::BOOST1), boost1 + GameSetting::QuatityBoostCombo[1]);
  EXPECT_TRUE(GameSetting::CheckImmortalHeart());
  EXPECT_EQ(std::string{Wallet().NoAds}, "ok");
}

TEST(Shop, EachOfTheMapBarsButtonsOpensItsTabAndClosingReturnsToTheMap) {
  const std::pair<const char*, const char*> buttons[] = {
      {"btnGems", "tabGem"}, {"btnBarShop", "tabBundles"}, {"btnBarBoost", "tabBoost"}};
  for (const Vec2 window : kWindowShapes) {
    // One game serves all three buttons at a given shape, so each round must close the shop and
    // bring the bar back before the next button can be tapped.
    Shopper game{Regular(12), 99, window};
    for (const auto& [button, tab] : buttons) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(game.Get(button).IsTappable());
      game.Tap(button).Wait(1.5f);
      ASSERT_TRUE(ShopController::Instance);
      EXPECT_TRUE(game.IsShown(tab));
      game.Tap("btnClose").Wait(1.5f);
      EXPECT_FALSE(ShopController::Instance);
      EXPECT_TRUE(game.Get(button).IsTappable()) << "the bar is back";
    }
  }
}

TEST(Shop, ItCanBeClosedEvenOverABarThatIsAlreadyShowing) {
  Shopper game;
  // Puts a mini top bar up before the shop opens, so that the shop's close button has to work with
  // a bar already there.
  UIController::InitMiniTopbar(true, true, false, false);
  game.Wait(2);
  game.Tap("btnGems").Wait(1.5f);
  EXPECT_TRUE(game.Get("btnClose").IsTappable());
  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(ShopController::Instance);
}

TEST(Shop, ItStaysOpenWhileTheBonusPanelIsPayingAndClosesOnceItHasPaid) {
  Shopper game;
  Instantiate("Prefabs/DailyBonusPanel", UIController::PopupParent());
  game.Wait(0.5f);
  ASSERT_TRUE(DailyBonus::Instance);
  // Setting the flag by hand holds the panel in its paying state for as long as the test needs.
  // The first tap on close must then do nothing, and the same tap must work once the flag is
  // cleared.
  DailyBonus::Instance->collect = true;
  UIController::InitPopupShop(ShopController::TAB_IAP_GEM, true);
  game.Wait(1.5f);
  game.Tap("Shop(Clone)/btnClose").Wait(1);
  EXPECT_TRUE(ShopController::Instance);
  DailyBonus::Instance->collect = false;
  game.Tap("Shop(Clone)/btnClose").Wait(1);
  EXPECT_FALSE(ShopController::Instance);
}

TEST(Shop, TooFewGemsToFoundATeamSaysSoOverTheTeamScreenAndSuggestsWhatCovers) {
  Game game = Game::Sandbox();
  // With a price of 20 and 5 gems in the wallet the shortfall is 15, the number that the
  // suggestion shows further down.
  GameSetting::_gemCreateTeam = 20;
  Wallet().Gems = 5;
  game.Open("Prefabs/UISocial");  // A player with no team lands on the form that founds one.
  game.Tap("_txtTeamName").Type("Bakers").Tap("btnCreate").Wait(1);
  ASSERT_TRUE(game.IsShown("objWarning"));
  EXPECT_EQ(game.Text("objWarning/txtContent"),
            "Founding a team takes 20 gems. Get a few more, and the team is yours!");
  game.Tap("objWarning/btnClose").Wait(0.5f);
  EXPECT_FALSE(game.IsShown("objWarning"));
  game.Tap("btnCreate").Wait(1);
  // The shop takes the warning's place, and its packs can be tapped.
  game.Tap("objWarning/btnOK").Wait(1);
  ASSERT_TRUE(ShopAI::Instance);
  EXPECT_FALSE(game.IsShown("objWarning"));
  EXPECT_EQ(game.Text("txtNeed"), "You need 15 more gems.");
  EXPECT_TRUE(game.Get("itemShopGem1/btnBuy").IsTappable());
  game.Tap("ShopAI(Clone)/btnClose").Wait(1);
  // Nothing was bought and no team was founded, so the 5 gems must still be there.
  EXPECT_EQ(Wallet().Gems.Get(), 5);
}

TEST(Shop, ClosingOffersGemVideosWhileThereAreSomeLeft) {
  Shopper game{Regular(12), 0};
  game.Tap("btnGems").Wait(1.5f).Tap("btnClose").Wait(1);
  // The offer depends on IAPAds_State as well as on the videos left, so the two sides are
  // compared: the popup must be open when the state is above 0 and absent otherwise.
  EXPECT_EQ(IAPAds::Instance.Get() != nullptr, GameSetting::IAPAds_State > 0);
}

TEST(Shop, TabsSwitchPagesAndTheChosenOneCannotBeTappedAgain) {
  Shopper game;
  game.Tap("btnGems").Wait(1.5f).Tap("btnBoost").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("tabBoost"));
  EXPECT_FALSE(game.IsShown("tabGem"));
  EXPECT_FALSE(game.Get("btnBoost").IsTappable());
  EXPECT_TRUE(game.Get("btnGem").IsTappable());
}

TEST(Shop, ABundleButtonGivesTheBundleEvenBeforeAnythingElseReadItsTable) {
  Shopper game;
  // Wipes what the bundle's table would have filled in, so the purchase can give gems only if the
  // table is read again on the way.
  GameSetting::B1_Gem = 0;
  GameSetting::lstBoostBundle.clear();
  // The button is created inactive so that its type is set before it goes live; whatever it reads
  // on activation then belongs to the bundle.
  Node& button = InstantiateInactive("Prefabs/ItemShopGem", UIController::PopupParent());
  button.Find("btnBuy")->Require<IAPItem>().iapType = IAPType::IAP_Limited_Sale;
  button.SetActive(true);
  game.Wait(1);
  game.Buy("ItemShopGem");
  // Without this check the next one would pass with both sides at 0, the value set above.
  EXPECT_GT(GameConstan::GetGem(), 0);
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::B1_Gem);
  EXPECT_TRUE(OfferMarks::IsBought("BuyBundle1_Sale"));
  EXPECT_EQ(Prefs::GetInt("OpenOffer"), 1);
}

TEST(Shop, ABoostThatThePlayerLacksOnTheLevelScreenIsSoldThereAndLeadsBack) {
  // The boosts are emptied in the save, so the player already lacks them when the level screen
  // opens and the tap on the boost leads to the shop.
  Shopper game{Regular(12).With([] {
    for (BOOST_TYPE boost : {BOOST_TYPE::BOOST1, BOOST_TYPE::BOOST3}) Wallet().SetBooster(boost, 0);
  })};
  game.Tap("Level12").Until("LevelScreen").Wait(1).Tap("btnBoost1").Wait(1.5f);
  ASSERT_TRUE(ShopController::Instance);
  EXPECT_TRUE(game.IsShown("tabBoost"));
  game.Tap("btnClose").Wait(1.5f);
  // The flag must not outlast the visit: closing the shop clears it and leaves the level screen
  // showing.
  EXPECT_FALSE(GameSetting::isBuyBosster);
  EXPECT_TRUE(game.IsShown("LevelScreen"));
}

TEST(GemSuggestion, OffersThePackThatCoversTheShortfallAndTheNextOne) {
  Shopper game;
  using GameSetting::GemsPackSales;
  // The cases sit on the edges. A shortfall equal to pack 3's gems is still covered by pack 3,
  // with 4 as the next; one gem more moves the pair to 4 and 5. Zero or less gives the two
  // smallest packs, and past pack 7 the pair is 8 and 8, as no pack follows the eighth.
  const std::pair<int, std::pair<int, int>> cases[] = {
      {-5, {1, 2}},
      {0, {1, 2}},
      {GemsPackSales[3], {3, 4}},
      {GemsPackSales[3] + 1, {4, 5}},
      {GemsPackSales[7], {7, 8}},
      {GemsPackSales[7] + 1, {8, 8}},
  };
  for (const auto& [gems, packs] : cases) EXPECT_EQ(ShopAI::PacksFor(gems), packs) << gems;
}

TEST(GemSuggestion, ABoostTooDearOpensItAndItsPackIsBoughtThere) {
  Shopper game;
  game.Tap("btnGems").Wait(1.5f).Tap("btnBoost").Wait(0.5f).Tap("itemShopBoost/btnBuy").Wait(1);
  ASSERT_TRUE(ShopAI::Instance);
  EXPECT_FALSE(game.IsShown("objMoreOffer")) << "the shop is open already";
  game.Buy("itemShopGem1");
  // The wallet began empty, so the balance is the gems of the first pack that PacksFor names for a
  // shortfall of 45, the one in row itemShopGem1.
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::GemsPackSales[ShopAI::PacksFor(45).first]);
  EXPECT_TRUE(ShopAI::Instance) << "still offering, until closed";
  game.Tap("ShopAI/btnClose").Wait(1);
  EXPECT_FALSE(ShopAI::Instance);
  EXPECT_TRUE(ShopController::Instance);
}

TEST(GemSuggestion, MoreOffersLeadsOnToTheShopsGems) {
  Shopper game;
  // Opened straight from the map, because with the shop already open the suggestion hides
  // objMoreOffer.
  UIController::InitShopAI(300);
  game.Wait(1).Tap("objMoreOffer").Wait(2);
  EXPECT_TRUE(ShopController::Instance);
  EXPECT_TRUE(game.IsShown("tabGem"));
  EXPECT_FALSE(ShopAI::Instance);
}

// A payment approved on another device, or one that came late, can land while the rewards of
// another still show. Each shows what it brought in turn, and each closes.
TEST(PurchaseRewards, APaymentThatLandsWhileAnothersRewardsShowIsShownAfterThem) {
  using GameSetting::GemsPackSales;
  Shopper game;
  TestStore& store = *Scenes::FindFirst<TestStore>();
  store.DeliverUnasked(GameConstan::IAP_GEM_PACK1.Get());
  game.Wait(0.5f);
  // Half a second after the first payment its rewards are still up, and nothing has tapped them
  // away.
  store.DeliverUnasked(GameConstan::IAP_GEM_PACK2.Get());
  for (const int gems : {GemsPackSales[1], GemsPackSales[2]}) {
    SCOPED_TRACE(gems);
    game.Until("btnTaptocontinue", 8);
    // Exactly one popup may exist at a time: the second payment must wait its turn instead of
    // opening over the first.
    EXPECT_EQ(Scenes::FindAll<RewardIAP2020>().size(), 1u);
    // Each popup shows its own pack's gems. Had the two been merged, the first would show their
    // sum.
    EXPECT_EQ(game.Text("RewardIAP2020Popup(Clone)/items"), std::to_string(gems));
    game.Tap("btnTaptocontinue").Wait(3);
  }
  EXPECT_FALSE(game.IsShown("RewardIAP2020"));
  EXPECT_EQ(GameConstan::GetGem(), GemsPackSales[1] + GemsPackSales[2]);
}

}  // namespace
}  // namespace game
