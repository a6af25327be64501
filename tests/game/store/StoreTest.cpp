/*
 * Tests the purchase controller against the test store in the sandbox: the price list, the
 * outcomes of a purchase, payments delivered again at a later start, and the drive commands that
 * script the store. A purchase enters through BuyProductID with a handler, is answered by the
 * script or by taps on the sheet, and is judged by the wallet and the store's records. Tests of
 * redelivery run several games over one temporary folder, each in its own scope, so that one game
 * has ended before the next reads what it left.
 */
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/IAPControler.h"
#include "game/store/StorePacks.h"
#include "platform/Analytics.h"
#include "platform/store/TestStore.h"
#include "tests/support/game/Game.h"
#include "tools/drive/Protocol.h"

namespace game {
namespace {

using platform::TestStore;
using StoreAnswer = TestStore::Answer;

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// A player in the sandbox, with the tables loaded and the store listing its products.
struct Shopper : Game {
  // The sandbox needs its tables loaded here, after the steps of the save passed in. The wait
  // gives up after its limit without stopping the test, which the test of a failed start relies
  // on: it goes on with isLoadIAPDone still false.
  explicit Shopper(const std::filesystem::path& folder = {}, Save save = {})
      : Game{save.With([] { ConnectDB::LoadDataGame(); }),
             {.launch = {.dataFolder = folder}, .scene = kSandboxScene}} {
    WaitFor([] { return GameSetting::isLoadIAPDone; }, 2);
  }
};

// `n` must be 1 or 2, as the array holds just those two packs. `granted` may be null; otherwise it
// must outlive the purchase, since the handler can run many frames later. It tells that this
// handler ran, not merely that gems arrived: a payment can also be granted by its product, without
// the handler.
void BuyGemPack(int n, bool* granted = nullptr) {
  const GameConstan::ProductId* const packs[] = {&GameConstan::IAP_GEM_PACK1,
                                                 &GameConstan::IAP_GEM_PACK2};
  IAPControler::instance()->BuyProductID(packs[n - 1]->Get(), [n, granted] {
    StorePacks::GrantAndShow(StorePacks::GemPack(n));
    if (granted) *granted = true;
  });
}

TEST(StoreCatalogue, ListsEveryProductWithItsPriceTextInTheChosenCurrency) {
  Shopper game;
  EXPECT_EQ(GameSetting::getIAPPriceText(GameConstan::IAP_GEM_PACK1.Get()), "$0.99");
  EXPECT_EQ(GameSetting::getIAPPriceText(GameConstan::IAP_COMBO6.Get()), "$99.99");
  EXPECT_FLOAT_EQ(GameSetting::getIAPPriceInt(GameConstan::IAP_GEM_PACK2.Get()), 4.99f);
  // The tables give the two bundles their own ids, so all 31 are listed.
  EXPECT_EQ(GameSetting::localPriceArray.size(), 31u);
  // This holds the symbol for display, not the currency's code.
  EXPECT_EQ(GameSetting::IAP_Currency, "$");
}

TEST(StoreCatalogue, PricesInYenAreWholeAndGrouped) {
  Shopper game{{}, Save{}.With([] { Settings::Override("StoreCurrency", "JPY"); })};
  EXPECT_EQ(GameSetting::getIAPPriceText(GameConstan::IAP_GEM_PACK1.Get()), "¥150");
  EXPECT_EQ(GameSetting::getIAPPriceText(GameConstan::IAP_COMBO6.Get()), "¥15,000");
}

TEST(StoreCatalogue, FormatsNumbersAndSymbolsAsTheShopsShowThem) {
  // Whole prices lose their decimals and are padded to two digits, so 5 becomes 05; others keep
  // exactly two decimals, so 1234.5 becomes 1,234.50. Thousands are grouped in both.
  const std::pair<double, const char*> numbers[] = {
      {5, "05"}, {1250, "1,250"}, {4.99, "4.99"}, {1234.5, "1,234.50"}, {1234567, "1,234,567"}};
  for (const auto& [price, text] : numbers) EXPECT_EQ(IAPControler::FormatPrice(price), text);
  // A currency without a symbol of its own is shown by its code.
  EXPECT_EQ(IAPControler::GetCurrencySymbol("XAF"), "XAF");
  EXPECT_EQ(IAPControler::GetCurrencySymbol("EUR"), "€");
  EXPECT_EQ(IAPControler::GetCurrencySymbol("JPY"), "¥");
  // For some currencies the space before the number is part of the symbol, so it must not be
  // trimmed: SAR and IRR have it, AED does not.
  EXPECT_TRUE(IAPControler::GetCurrencySymbol("SAR").ends_with(" "));
  EXPECT_FALSE(IAPControler::GetCurrencySymbol("AED").ends_with(" "));
  EXPECT_EQ(IAPControler::GetCurrencySymbol("IRR"), "\u0631\u064a\u0627\u0644 ");
}

TEST(StoreCatalogue, AFailedStartIsRetriedWhenTheNetworkIsVerified) {
  // The script is set in the save because the store starts up with the game, before the test's
  // body could reach it. One failure is asked for, so the retry below is the attempt that
  // succeeds.
  Shopper game{{}, Save{}.With([] { TestStore::TheScript().failedInitialisations = 1; })};
  EXPECT_FALSE(GameSetting::isLoadIAPDone);
  EXPECT_FALSE(IAPControler::instance()->IsInitialized());
  IAPControler::instance()->DoReInit();
  game.Wait(0.1f);
  EXPECT_TRUE(GameSetting::isLoadIAPDone);
}

TEST(StorePurchase, TheSheetSaysNothingIsChargedAndBuyGrantsThePack) {
  Shopper game;
  // The wallet is not emptied in these tests, so gems are measured from the balance before the
  // purchase.
  const int gems = GameConstan::GetGem();
  bool granted = false;
  BuyGemPack(2, &granted);
  game.Until("btnBuy");
  EXPECT_THAT(game.Text("sheet"), testing::HasSubstr("Test store"));
  EXPECT_TRUE(game.IsShown("txtPrice"));
  EXPECT_EQ(game.Text("txtPrice"), "4.99 USD");
  game.Tap("btnBuy").Wait(0.2f);
  // The grant is checked before the rewards popup is waited for: the gems must be in the wallet
  // without any tap on the rewards.
  EXPECT_TRUE(granted);
  EXPECT_EQ(GameConstan::GetGem(), gems + 110);
  EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 4.99f);
  EXPECT_EQ(Wallet().CountPurchase, 1);
  EXPECT_EQ(std::string{Wallet().TypeUser}, "PUR_4.99");
  EXPECT_EQ(std::string{Wallet().NoAds}, "ok");
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_GEM_PACK2.Get()});
  game.Until("btnTaptocontinue", 5);
  EXPECT_TRUE(RewardIAP2020::Instance);
}

TEST(StorePurchase, CancelOrFailureGrantsNothingAndOnlyTheFailureSaysSo) {
  Shopper game;
  const int gems = GameConstan::GetGem();
  bool granted = false;
  BuyGemPack(1, &granted);
  game.Until("btnCancel").Tap("btnCancel").Wait(0.5f);
  EXPECT_FALSE(game.IsShown("UiPurchaseFail"));
  // A cancelled product must no longer count as being bought, since the same pack is asked for
  // again just below.
  EXPECT_FALSE(IAPControler::instance()->IsBuying(GameConstan::IAP_GEM_PACK1.Get()));
  TestStore::TheScript().answers.push_back({StoreAnswer::Fail});
  BuyGemPack(1, &granted);
  game.Until("UiPurchaseFail");
  EXPECT_FALSE(granted);
  EXPECT_EQ(GameConstan::GetGem(), gems);
  // KM is the tier of a player who has spent nothing, as in the first row of the spend tiers
  // below.
  EXPECT_EQ(std::string{Wallet().TypeUser}, "KM");
  EXPECT_TRUE(TestStore::Charged().empty());
}

TEST(StorePurchase, OfflineOnlyTheNoInternetPopupOpens) {
  Shopper game;
  // The network goes only after the Shopper has its prices, so the purchase itself is what meets
  // the missing connection, not the listing.
  Http::SetOnline(false);
  game.Wait(0.1f);
  BuyGemPack(1);
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("UINoInternetEvent"));
  EXPECT_FALSE(game.IsShown("UiPurchaseFail"));
  EXPECT_FALSE(game.IsShown("btnBuy"));
  EXPECT_FALSE(IAPControler::instance()->IsBuying(GameConstan::IAP_GEM_PACK1.Get()));
}

TEST(StorePurchase, EachPaymentRunsTheHandlerOfItsOwnProductOnce) {
  Shopper game;
  // Answers are taken in the order of the purchases: pack 1 is paid after half a second, pack 2 at
  // once. After 0.1 the counters must read 0 and 1, and at the end 1 and 1. A single slot for the
  // handler would let the second purchase replace the first one's, and the counters would show it.
  TestStore::TheScript().answers = {{StoreAnswer::Late, 0.5f}, {StoreAnswer::Buy}};
  int first = 0, second = 0;
  IAPControler& controller = *IAPControler::instance();
  controller.BuyProductID(GameConstan::IAP_GEM_PACK1.Get(), [&] { ++first; });
  controller.BuyProductID(GameConstan::IAP_GEM_PACK2.Get(), [&] { ++second; });
  game.Wait(0.1f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  game.Wait(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(StorePurchase, APaymentAfterAFailureReportIsGrantedByItsProduct) {
  Shopper game;
  const int gems = GameConstan::GetGem();
  TestStore::TheScript().answers = {{StoreAnswer::FailThenPay, 1}};
  bool handled = false;
  BuyGemPack(2, &handled);
  game.Until("UiPurchaseFail").Wait(1.5f);
  // The reported failure ended this purchase for its handler, so the payment that follows must
  // find its pack through the product's id. The 110 gems and the count of 1 below show that it
  // did, once.
  EXPECT_FALSE(handled) << "the screen was told that it failed";
  EXPECT_EQ(GameConstan::GetGem(), gems + 110);
  EXPECT_EQ(Wallet().CountPurchase, 1);
}

TEST(StorePurchase, SpendTiersFollowTheListPrices) {
  // Each row books its prices one after another; sums of floats such as 0.99 + 4.99 miss the
  // cents they stand for, and the tier must not show it.
  const struct {
    std::vector<float> prices;
    std::string tier;
  } kCases[] = {
      {{}, "KM"},
      {{9.99f, 0.01f}, "PUR_10"},
      {{9.99f, 0.01f, 0.99f}, "VIPC10.99"},
      {{0.99f, 4.99f}, "PUR_5.98"},
      {{0.99f, 4.99f, 4.99f}, "VIPC10.97"},
  };
  // A fresh game for each row starts the total at zero. The totals are printed without trailing
  // zeros: 9.99 and 0.01 give PUR_10, not PUR_10.00.
  for (const auto& [prices, tier] : kCases) {
    Shopper game;
    for (const float price : prices) IAPControler::SyncPriceIAP(price);
    EXPECT_EQ(std::string{Wallet().TypeUser}, tier) << prices.size() << " purchases";
  }
}

TEST(StorePurchase, TheSocialPlatformHearsTheLocalPriceInItsOwnCurrency) {
  Shopper game{{}, Save{}.With([] { Settings::Override("StoreCurrency", "EUR"); })};
  TestStore::TheScript().answers = {{StoreAnswer::Buy}};
  BuyGemPack(2);
  game.Wait(0.5f);
  const auto lines = platform::Analytics::Lines();
  // Lines of other kinds may have no appEvent; the empty default lets the search pass over them.
  const auto purchase = std::ranges::find_if(lines, [](const Json& line) {
    return line["appEvent"].StringOr("") == "fb_mobile_purchase";
  });
  ASSERT_NE(purchase, lines.end());
  EXPECT_EQ((*purchase)["parameters"]["currency"].AsString(), "EUR");
  EXPECT_DOUBLE_EQ((*purchase)["parameters"]["amount"].AsDouble(), 4.99);
  EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 4.99f) << "the spend stays on list prices";
  EXPECT_EQ(GameSetting::getIAPPriceText(GameConstan::IAP_GEM_PACK2.Get()), "€4.99");
}

TEST(StorePurchase, RewardsLeftByASceneSwitchDoNotJoinTheNextPurchase) {
  Shopper game;
  IAPControler& controller = *IAPControler::instance();
  controller.LstItemReward = {{REWARD_TYPE::Gems, 999}};
  controller.SetRewardView();
  // No frame runs between asking for the view and the switch, so the reward is still waiting in
  // the list when the scene changes. The switch must empty it, or the 999 gems would show up among
  // the next purchase's rewards.
  EventDispatcher::Dispatch(EventName::SwitchScene);
  EXPECT_TRUE(controller.LstItemReward.empty());
}

TEST(StoreRedelivery, APendingPaymentIsGrantedAtTheNextStartOnce) {
  Files::TemporaryFolder folder;
  int gems = 0;
  {
    Shopper game{folder.Path()};
    gems = GameConstan::GetGem();
    TestStore::TheScript().answers = {{StoreAnswer::Pending}};
    BuyGemPack(1);
    game.Wait(1);
    // A pending payment gives nothing yet; the gems may come only with a later start.
    EXPECT_EQ(GameConstan::GetGem(), gems);
  }
  // The first start takes the payment and gives the 20 gems. The second must find nothing more to
  // grant, so the balance and the count stay the same in both rounds.
  for (int start = 0; start < 2; ++start) {
    Shopper game{folder.Path()};
    game.Wait(1);
    EXPECT_EQ(GameConstan::GetGem(), gems + 20) << "start " << start;
    EXPECT_EQ(Wallet().CountPurchase, 1);
  }
}

TEST(StoreRedelivery, APaymentHeldOverIsGrantedInFullWhenTheGameStartsAfresh) {
  Files::TemporaryFolder folder;
  int gems = 0;
  {
    Shopper game{folder.Path()};
    gems = GameConstan::GetGem();
    TestStore::TheScript().answers = {{StoreAnswer::Pending}};
    BuyGemPack(1);
    game.Wait(1);
  }
  // The real start, which reads the tables only once the store has answered.
  Game game{Save{}, {.launch = {.dataFolder = folder.Path()}}};
  game.Wait(5);
  // The full 20 gems show that the payment was not granted from a shop table still unread.
  EXPECT_EQ(GameConstan::GetGem(), gems + 20);
}

TEST(StoreRedelivery, ARecordedPaymentDeliveredAgainIsConfirmedWithoutASecondGrant) {
  Files::TemporaryFolder folder;
  int gems = 0;
  std::string transaction;
  {
    Shopper game{folder.Path()};
    BuyGemPack(1);
    game.Until("btnBuy").Tap("btnBuy").Wait(1);
    // Read after the purchase, so this balance already holds the pack's gems and must not grow
    // again.
    gems = GameConstan::GetGem();
    const Json granted = DataSyncUtils::LocalLedger();
    ASSERT_EQ(granted.Size(), 1u);
    // The ledger is keyed by transaction, and the store must offer this very one again for the
    // game to recognise it.
    transaction = granted.AsObject().front().first;
  }
  // As if the game had died after saving the grant and before telling the store.
  const auto ledger = folder / "test-store.json";
  Json json = Json::Parse(*Files::Read(ledger));
  // Puts the paid transaction back among the unconfirmed ones and leaves the rest of the store's
  // file as it was. The edit is made between two games, when neither is running.
  json.Set("unconfirmed", Json::Array{Json::Object{{"transaction", transaction},
                                                   {"product", GameConstan::IAP_GEM_PACK1.Get()}}});
  Files::Write(ledger, json.Dump());
  {
    Shopper game{folder.Path()};
    game.Wait(1);
    EXPECT_EQ(GameConstan::GetGem(), gems);
  }
  // The store must be told even though nothing was granted this time; an unconfirmed payment would
  // come back at the next start.
  EXPECT_EQ(Json::Parse(*Files::Read(ledger))["unconfirmed"].Size(), 0u);
}

TEST(StoreDrive, ScriptsTheNextAnswerAndListsWhatWasCharged) {
  Shopper game;
  // The reply is compact JSON, so a refusal has its "ok":false at position 1, right after the
  // opening brace.
  EXPECT_EQ(tools::Answer(game, "store sometimes").Dump().find(R"("ok":false)"), 1u);
  EXPECT_EQ(tools::Answer(game, "store late 0.5").Dump(), R"({"ok":true,"value":null})");
  BuyGemPack(1);
  game.Wait(0.2f);
  EXPECT_FALSE(game.IsShown("btnBuy")) << "the script answers in place of the sheet";
  EXPECT_EQ(tools::Answer(game, "purchases").Dump(),
            fmt::format(R"({{"ok":true,"value":["{}"]}})", GameConstan::IAP_GEM_PACK1.Get()));
  // The charge is listed as soon as the purchase is made, but the grant comes 0.5 after it. This
  // balance is read at 0.2, before the gems, and the next wait runs past their arrival.
  const int gems = GameConstan::GetGem();
  game.Wait(0.5f);
  EXPECT_EQ(GameConstan::GetGem(), gems + 20);
}

TEST(StoreDrive, APaymentNobodyTappedForIsGrantedOnce) {
  Shopper game;
  game.Wait(1);
  const int gems = GameConstan::GetGem();
  const std::string pack = GameConstan::IAP_GEM_PACK1.Get();
  EXPECT_EQ(tools::Answer(game, "store deliver " + pack).Dump(), R"({"ok":true,"value":null})");
  game.Wait(1);
  EXPECT_EQ(GameConstan::GetGem(), gems + 20);
  EXPECT_EQ(tools::Answer(game, "purchases").Dump(),
            fmt::format(R"({{"ok":true,"value":["{}"]}})", pack));
  // Without a product there is nothing to deliver, so the command is refused.
  EXPECT_EQ(tools::Answer(game, "store deliver").Dump().find(R"("ok":false)"), 1u);
}

}  // namespace
}  // namespace game
