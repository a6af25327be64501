/*
 * Plays the shop's offers as a player would: open a popup, tap its buy button, pay on the test
 * store's sheet, take the rewards. The checks then compare the wallet, the OfferMarks, the stored
 * deadlines and the products that TestStore charged. Map tests start from a Buyer, and restaurant
 * offers start inside a level. Both begin with no gems, and the tests wait for the store's prices
 * before they open an offer. Time is moved by skipping the clock, so popups must cope with
 * deadlines that pass while they are open.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/OfferMarks.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/achievementNotice.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/FirstPurchaseController.h"
#include "game/store/HelperPack.h"
#include "game/store/IAPLimitedOffer.h"
#include "game/store/IAPStarterKit.h"
#include "game/store/OfferClock.h"
#include "game/store/PiggyBank.h"
#include "game/ui/popup/UIController.h"
#include "platform/Links.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using engine::TimeSpan;
using platform::TestStore;

// Returns a reference, so assigning to a field changes the player's data itself, and reading again
// after a purchase sees the new totals.
DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// A player on the map with the store's prices in.
class Buyer : public OnMap {
 public:
  // Gems are set to zero so that a test can compare GetGem directly with what a pack gives. Coins
  // and boosts keep their values from the save, so tests note those before buying. The wait is
  // needed because the popups show store prices.
  explicit Buyer(Save save = Regular(12)) : OnMap{save.With([] { Wallet().Gems = 0; })} {
    WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  }

  // Expects that a buy button has just been tapped. It waits for the store sheet, pays, then waits
  // for the reward popup and taps it away; the last wait gives the popups time to close. For a
  // purchase that shows no reward popup, the second Until has nothing to find.
  Buyer& PayAndTakeRewards() {
    Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnBuy");
    Until("btnTaptocontinue", 8).Tap("btnTaptocontinue").Wait(3);
    return *this;
  }
};

TEST(OfferClock, SalePercentsAreRoundedUpToFives) {
  // From 14.99 to 3.99 saves 73.4 percent, which becomes 75, and a saving of 1 percent becomes 5.
  // From 49.99 to 9.99 saves 80.02 percent and must stay 80, so a sliver above a multiple of five
  // does not lift it to the next one. A sale price that is equal or higher, or a regular price of
  // zero, gives no percent at all.
  const std::tuple<float, float, std::optional<int>> cases[] = {{14.99f, 3.99f, 75},
                                                                {49.99f, 9.99f, 80},
                                                                {10, 6.7f, 35},
                                                                {10, 6, 40},
                                                                {10, 9.9f, 5},
                                                                {4.99f, 4.99f, std::nullopt},
                                                                {4.99f, 6.99f, std::nullopt},
                                                                {0, 0, std::nullopt}};
  for (const auto& [regular, sale, percent] : cases) {
    EXPECT_EQ(OfferClock::SalePercent(regular, sale), percent) << regular << " " << sale;
  }
  EXPECT_EQ(OfferClock::SaleLabel(75), "- 75%");
}

TEST(OfferClock, CountdownsCountDaysAsHours) {
  // One day and two hours make 24 + 2 = 26 hours; the hours field is not cut at 24 and grows to
  // three digits when it must.
  const TimeSpan day2h3m4s = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) +
                             TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
  EXPECT_EQ(OfferClock::Countdown(day2h3m4s), "26:03:04");
  EXPECT_EQ(OfferClock::Countdown(TimeSpan::FromSeconds(5)), "00:00:05");
  EXPECT_EQ(OfferClock::Countdown(TimeSpan::FromDays(5)), "120:00:00");
}

TEST(StarterKits, EachKitIsOnSaleForItsHoursThenAtItsRegularPrice) {
  Buyer game;
  game.Tap("btnStarterKit").Until("IAPStarterKit").Wait(1);
  EXPECT_EQ(game.Text("txtPrice1"), "$3.99");
  EXPECT_EQ(game.Text("txtPriceSale1"), "$14.99");
  EXPECT_EQ(game.Text("txtSale1"), "- 75%");
  EXPECT_EQ(game.Text("txtSale2"), "- 80%");
  // Only the start of the text is compared, which leaves the last digit of the seconds free for
  // the time that opening the popup took.
  EXPECT_THAT(game.Text("txtTimerPack1"), testing::StartsWith("47:59:5"));

  // Skip counts in minutes and P_TimeSale in hours. One minute less than the whole period leaves
  // the seconds still on the timer, so the sale is in its last minute; the 2 minutes skipped next
  // carry it past the end.
  game.Skip(GameSetting::P_TimeSale[1] * 60 - 1);
  EXPECT_TRUE(game.IsShown("txtTimerPack1"));
  game.Skip(2);
  EXPECT_FALSE(game.IsShown("txtTimerPack1"));
  EXPECT_EQ(game.Text("txtPrice1"), "$14.99") << "the table does not renew it";
  game.Tap("btnBuy1");
  game.PayAndTakeRewards();
  // Once the sale is over, the regular product must be charged, not only the regular price shown.
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_StarterKit1.Get()});
}

TEST(StarterKits, ASaleThatMayRenewStartsAgainWhenItEnds) {
  // This preference is what lets the first kit's sale renew; in the test before, without it, the
  // kit stays at its regular price.
  Buyer game{Regular(12).Pref("ControllSaleof_Pack1", 1)};
  game.Tap("btnStarterKit").Until("IAPStarterKit").Wait(1);
  // One minute past the end. The sale price is back and the new countdown starts from the full 48
  // hours.
  game.Skip(GameSetting::P_TimeSale[1] * 60 + 1);
  EXPECT_TRUE(game.IsShown("txtTimerPack1"));
  EXPECT_EQ(game.Text("txtPrice1"), "$3.99");
  EXPECT_THAT(game.Text("txtTimerPack1"), testing::StartsWith("47:59:5"));
}

TEST(StarterKits, BuyingTheSecondKitGivesItAndEndsOnlyItsSale) {
  Buyer game;
  game.Tap("btnStarterKit").Until("IAPStarterKit").Wait(1);
  // Noted before the purchase because the save already holds coins and boosts; gems start at zero
  // and need no such note.
  const int coins = GameConstan::GetCoin();
  const int boost5 = Wallet().GetBooster(BOOST_TYPE::BOOST5);
  game.Tap("btnBuy2");
  game.PayAndTakeRewards();
  EXPECT_EQ(GameConstan::GetCoin(), coins + GameSetting::P_Coin[2]);
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::P_Gem[2]);
  EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::BOOST5), boost5 + GameSetting::QuantityBoostKit[2]);
  EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 9.99f);
  EXPECT_TRUE(OfferMarks::IsBought("BuyStarterKitPack2"));
  // The second kit was still on sale, so its sale product is charged, and the 9.99 in
  // TotalPurchases is the sale price.
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_StarterKit2_Sale.Get()});
  EXPECT_FALSE(game.IsShown("txtTimerPack2"));
  EXPECT_EQ(game.Text("txtPrice2"), "$49.99");
  // Each kit has its own sale: buying the second one must leave the first one's countdown running.
  EXPECT_TRUE(game.IsShown("txtTimerPack1"));
  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(IAPStarterKit::Instance);
}

TEST(LimitedOffer, ItsSaleRenewsEverySeventyFiveHoursAndNeverShowsANegativeTime) {
  Buyer game;
  UIController::InitPopupLimitedOffer();
  game.Wait(1.5f);
  EXPECT_EQ(game.Text("startPackPrice"), "$2.99");
  EXPECT_EQ(game.Text("txtSaleCost"), "$4.99");
  EXPECT_EQ(game.Text("txtSale"), "- 40%");
  EXPECT_THAT(game.Text("txtTimer"), testing::StartsWith("74:59:5"));
  for (int tick = 0; tick < 3; ++tick) {
    // Half a second less than the 75 hours, written in minutes. Each pass so lands close to a
    // renewal, the moment at which a countdown that renews too late would show a minus sign.
    game.Skip(75 * 60 - 0.5 / 60);
    EXPECT_THAT(game.Text("txtTimer"), testing::Not(testing::HasSubstr("-")));
    EXPECT_EQ(game.Text("startPackPrice"), "$2.99") << "on sale until it is bought";
  }
}

TEST(LimitedOffer, OnceBoughtItSellsAtItsRegularPriceWithoutACountdown) {
  Buyer game;
  UIController::InitPopupLimitedOffer();
  game.Wait(1.5f).Tap("btnBuy");
  game.PayAndTakeRewards();
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::B1_Gem);
  EXPECT_TRUE(OfferMarks::IsBought("BuyBundle1_Sale"));
  EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 2.99f);
  EXPECT_EQ(game.Text("startPackPrice"), "$4.99");
  EXPECT_FALSE(game.IsShown("txtTimer"));
  // Bought a second time in the same popup. The offer stays for sale after the first purchase, now
  // as the regular product.
  game.Tap("btnBuy");
  game.PayAndTakeRewards();
  // The order matters: first the sale product, then the regular bundle. Both give the same B1_Gem,
  // so the gems end at twice that amount.
  EXPECT_EQ(TestStore::Charged(),
            (std::vector{GameConstan::IAP_LimatedSale.Get(), GameConstan::IAP_Bundle1.Get()}));
  EXPECT_EQ(GameConstan::GetGem(), 2 * GameSetting::B1_Gem);
  game.Tap("btnClose").Wait(1);
  // Closing the popup must leave this preference at 1 and clear the static instance.
  EXPECT_EQ(Prefs::GetInt("OpenOffer"), 1);
  EXPECT_FALSE(IAPLimitedOffer::instance);
}

TEST(HelperPack, GivesItsGemsAndTheBoostOfItsKindThenClosesWithItsRewards) {
  // The stored kind is not simply the number of the boost: 3 gives BOOST3 but 4 gives BOOST5, and
  // a save without the preference gives BOOST1.
  const std::pair<std::optional<int>, BOOST_TYPE> kinds[] = {
      {std::nullopt, BOOST_TYPE::BOOST1}, {3, BOOST_TYPE::BOOST3}, {4, BOOST_TYPE::BOOST5}};
  // Each kind gets a game of its own, so gems start from zero again and the last purchase does not
  // count in TotalPurchases.
  for (const auto& [kind, boost] : kinds) {
    Buyer game{kind ? Regular(12).Pref("Helper", *kind) : Regular(12)};
    const int before = Wallet().GetBooster(boost);
    game.Tap("btnHelperPack").Until("HelperPack").Wait(1).Tap("btnBuy");
    game.PayAndTakeRewards();
    EXPECT_EQ(GameConstan::GetGem(), GameSetting::GemHelperPack);
    EXPECT_EQ(Wallet().GetBooster(boost), before + GameSetting::QuatityBoostHelperPack);
    EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 0.99f);
    EXPECT_FALSE(HelperPack::instance) << "closed with its reward popup";
    // The button on the map can be tapped again only if neither the pack nor its reward popup
    // still covers it.
    EXPECT_TRUE(game.Get("btnHelperPack").IsTappable());
  }
}

TEST(PiggyBank, SellsNothingWhileEmptyAndThenItsGems) {
  Buyer game;
  UIController::InitPiggyPopup();
  game.Wait(1.5f).Tap("buttonBuy").Wait(1);
  EXPECT_FALSE(game.IsShown("TestStoreSheet"));
  game.Tap("btnClose").Wait(1);
  // Filled while the popup is closed, so the bank that opens next starts with 600 gems to sell.
  Prefs::SetInt(PiggyBankManage::GEMPIGGYBANK_COLLECT, 600);
  UIController::InitPiggyPopup();
  game.Wait(1.5f).Tap("buttonBuy");
  game.PayAndTakeRewards();
  EXPECT_EQ(GameConstan::GetGem(), 600);
  // Selling empties the bank, so the same gems cannot be bought twice.
  EXPECT_EQ(Prefs::GetInt(PiggyBankManage::GEMPIGGYBANK_COLLECT), 0);
  EXPECT_TRUE(OfferMarks::IsBought("Buy_piggy_bank"));
  EXPECT_FALSE(PiggyBankManage::Instance);
}

TEST(PiggyBank, CountsDownToItsStoredDeadlineAndThenLeavesTheTimeAsItWas) {
  Buyer game;
  UIController::InitPiggyPopup();
  game.Wait(1.5f);
  EXPECT_THAT(game.Text("txtTimer"), testing::StartsWith("71:59:5"));
  // Skips 60 minutes, which takes the 72 hour countdown from 71:59 to 70:59.
  game.Skip(60);
  EXPECT_THAT(game.Text("txtTimer"), testing::StartsWith("70:59:5"));
  // Through the information popup and back: a new bank popup, the same deadline.
  game.Tap("btnTut").Wait(1).Tap("btnClose").Wait(1.5f);
  ASSERT_TRUE(PiggyBankManage::Instance);
  EXPECT_THAT(game.Text("txtTimer"), testing::StartsWith("70:59:5"));
  // 70 hours and 59 minutes, in minutes. Taken from 70:59:5x, this leaves only the seconds, so the
  // next skip of one minute passes the deadline.
  game.Skip(70 * 60 + 59);
  // Kept to compare with later: after the deadline the text must freeze at this value, with no
  // restart and no negative time.
  const std::string last = game.Text("txtTimer");
  EXPECT_THAT(last, testing::StartsWith("00:00:5"));
  game.Skip(1);
  EXPECT_EQ(game.Text("txtTimer"), last) << "a passed deadline leaves the time as it was";

  // A deadline farther than 99 hours shows all of its hours.
  game.Tap("btnClose").Wait(1);
  // Stamps 150 hours under the key the popup counts down to. It is written before the popup opens,
  // which must keep a running deadline and not start its own 72 hours.
  OfferClock::Stamp(PrefValue<std::string>{"COUNT_DOWN_TIMER_PIGGYBANK"}, 150);
  UIController::InitPiggyPopup();
  game.Wait(1.5f);
  EXPECT_THAT(game.Text("txtTimer"), testing::StartsWith("149:59:5"));
}

TEST(UnderTheAchievementNotice, TheHelperPackAndThePiggyBankStopAtOnceAndSaySo) {
  // Each row holds the opening to call, the popup that must not appear and the number it must
  // leave in achievementNotice::count.
  const std::tuple<const Opening*, const char*, int> offers[] = {
      {&UIController::InitHelperPack, "HelperPack", 4},
      {&UIController::InitPiggyPopup, "PiggyBankManage", 10}};
  for (const auto& [open, popup, way] : offers) {
    Buyer game;
    achievementNotice::Showing = true;
    // Cleared for each offer, so a number left by the one before cannot pass for this one's.
    achievementNotice::count = 0;
    // The key is compared with its state before the call and not simply expected to be absent,
    // since all that matters is that the refused opening does not add it.
    const bool hadDeadline = Prefs::HasKey("COUNT_DOWN_TIMER_PIGGYBANK");
    (*open)();
    game.Wait(1.5f);
    EXPECT_FALSE(game.IsShown(popup)) << popup;
    EXPECT_FALSE(HelperPack::instance || PiggyBankManage::Instance) << popup;
    EXPECT_EQ(achievementNotice::count, way) << popup;
    EXPECT_EQ(Prefs::HasKey("COUNT_DOWN_TIMER_PIGGYBANK"), hadDeadline) << "no countdown starts";
    EXPECT_FALSE(game.IsShown("TestStoreSheet"));
  }
}

// Walks the gift through all its stages with the one button btnStage: it leads to the shop, then
// after a purchase sends the mail, then claims. The text in txtContent1 tells which stage the
// popup is in.
TEST(FirstPurchase, InvitesConfirmsByMailAndGivesItsRewardsOnce) {
  Buyer game{Regular(12).Pref("Num_IAPAds", 0)};
  // With a support address the gift asks for a mail before it can be claimed; without one that
  // stage falls away, as the next test shows.
  engine::Settings::Override("SupportAddress", "support@mellowbrook.example");
  game.Tap("btnFPE").Until("FirstPurchaseController").Wait(1);
  EXPECT_THAT(game.Text("txtContent1"), testing::HasSubstr("50 gems"));
  game.Tap("btnStage").Wait(1.5f);
  ASSERT_TRUE(game.IsShown("tabBundles"));
  EXPECT_FALSE(game.IsShown("txtContent1"));
  game.Tap("combo1/btnBuy");
  game.PayAndTakeRewards();
  // With gem videos left, the shop still hands back to the gift that sent the player there.
  game.Tap("btnClose").Wait(1.5f);
  ASSERT_TRUE(game.IsShown("txtContent1"));
  // The code exists once something was bought. It is four digits or capital letters, and the
  // gift's text must show the same code as the wallet holds.
  const std::string code = Wallet().FPE_CODE;
  EXPECT_THAT(code, testing::MatchesRegex("[0-9A-Z]{4}"));
  EXPECT_THAT(game.Text("txtContent1"), testing::HasSubstr(code));

  game.Tap("btnStage").Wait(1.5f);
  ASSERT_FALSE(platform::Links::Opened().empty());
  // The subject and body are percent-encoded, so each space reads %20. Only the beginning is
  // compared, up to the greeting.
  EXPECT_THAT(platform::Links::Opened().back(),
              testing::StartsWith("mailto:support@mellowbrook.example?subject=Confirm%20Rewards%20-"
                                  "Android&body=Dear%20Chef"));
  EXPECT_EQ(std::string{Wallet().FPE_CONFIRM}, "1");
  EXPECT_EQ(game.Text("txtContent1"), "All confirmed. Here is your gift!");
  // Noted only now, because the combo bought above has already changed the gems, coins and boosts.
  const int gems = GameConstan::GetGem(), coins = GameConstan::GetCoin();
  const int boost3 = Wallet().GetBooster(BOOST_TYPE::BOOST3);
  // Two taps in a row on purpose. The exact amounts below hold only if the second tap gives
  // nothing more.
  game.Tap("btnStage").Tap("btnStage").Wait(3);
  EXPECT_EQ(GameConstan::GetGem(), gems + 50);
  EXPECT_EQ(GameConstan::GetCoin(), coins + 1000);
  EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::BOOST3), boost3 + 2);
  EXPECT_EQ(std::string{Wallet().FPE_CLAIM}, "1");
  EXPECT_FALSE(FirstPurchaseController::Instance);
  EXPECT_FALSE(game.IsShown("btnFPE"));
}

/// Buys the first pack that the gift's invitation leads to, and comes back to the gift.
void BuyThroughTheGift(Buyer& game) {
  game.Tap("btnFPE").Until("FirstPurchaseController").Wait(1).Tap("btnStage").Wait(1.5f);
  game.Tap("combo1/btnBuy");
  game.PayAndTakeRewards();
  game.Tap("btnClose").Wait(1.5f);
}

// Confirmed and claimed are separate marks. When no mail went out, FPE_CONFIRM stays empty and the
// text must not speak of a confirmation, yet the claim still pays out and sets FPE_CLAIM.
TEST(FirstPurchase, WithoutAMailThatWentItNeverSaysConfirmedButStillGives) {
  struct Case {
    std::string_view name;
    std::string address;
    std::string_view says;
  };
  const Case kCases[] = {
      {"no address to write to", "", "Thanks for your purchase! Here is your gift!"},
      {"a mail that did not open", "support@mellowbrook.example",
       "Your mail did not open, so nothing was sent. Here is your gift all the same!"},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    Buyer game{Regular(12).Pref("Num_IAPAds", 0)};
    engine::Settings::Override("SupportAddress", each.address);
    // Makes opening the mail report a failure. It has to be set before the button is tapped; the
    // case without an address opens no link, so there it changes nothing.
    platform::Links::AnswerRecorded(platform::Links::Outcome::State::Failed);
    BuyThroughTheGift(game);
    ASSERT_TRUE(game.IsShown("txtContent1"));
    if (!each.address.empty()) {
      EXPECT_EQ(game.Text("txtGo"), "Send mail");
      game.Tap("btnStage").Wait(1.5f);
      // The attempt is recorded although it failed, and there is just one.
      EXPECT_EQ(platform::Links::Opened().size(), 1u);
    }
    EXPECT_EQ(game.Text("txtContent1"), each.says);
    // Both cases end at the same button text: the one without an address right after the purchase,
    // the other after its failed mail.
    EXPECT_EQ(game.Text("txtGo"), "Claim");
    EXPECT_TRUE(std::string{Wallet().FPE_CONFIRM}.empty()) << "nothing was confirmed";
    if (each.address.empty()) {
      EXPECT_TRUE(platform::Links::Opened().empty());
    }

    const int gems = GameConstan::GetGem();
    game.Tap("btnStage").Wait(3);
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_EQ(std::string{Wallet().FPE_CLAIM}, "1");
    EXPECT_FALSE(game.IsShown("btnFPE"));
  }
}

/// The gift's rewards as its rows show them, left to right: each shown icon and amount.
std::vector<std::pair<std::string, std::string>> GiftRows(const Game& game) {
  struct Row {
    float x = 0;
    std::string icon, amount;
  };
  // Groups the shown nodes by their parent, since an icon and its number are children of the same
  // row. Parents of other nodes in the popup get an entry too, but without an icon.
  std::map<const Node*, Row> rows;
  for (const tools::Shown& shown : game.Tree()) {
    const Node& node = *shown.node;
    if (node.Path().find("FirstPurchaseEvent") == std::string::npos) continue;
    Row& row = rows[node.Parent()];
    // Sets the whole row but carries the amount over, because the number may come before the icon
    // in the tree and would otherwise be lost.
    if (node.name == "Icon") row = {shown.rect.min.x, shown.Inspect().sprite, row.amount};
    if (node.name == "txtNumber") row.amount = shown.Inspect().text;
  }
  std::vector<Row> ordered;
  for (const auto& [parent, row] : rows) {
    // Drops the parents that hold no icon and so are not reward rows.
    if (!row.icon.empty()) ordered.push_back(row);
  }
  // The map is ordered by node address, which says nothing about the screen, so the rows are put
  // in order by the left edge of their icons.
  std::ranges::sort(ordered, {}, &Row::x);
  std::vector<std::pair<std::string, std::string>> shown;
  for (const Row& row : ordered) shown.emplace_back(row.icon, row.amount);
  return shown;
}

TEST(FirstPurchase, AfterThePurchaseItsRowsShowEveryRewardThatItsTextPromises) {
  Buyer game{Regular(12).Pref("Num_IAPAds", 0)};
  engine::Settings::Override("SupportAddress", "support@mellowbrook.example");
  game.Tap("btnFPE").Until("FirstPurchaseController").Wait(1).Tap("btnStage").Wait(1.5f);
  game.Tap("combo1/btnBuy");
  game.PayAndTakeRewards();
  game.Tap("btnClose").Wait(1.5f);
  ASSERT_THAT(game.Text("txtContent1"), testing::HasSubstr(std::string{Wallet().FPE_CODE}));
  // The headline gems are the big picture, with their amount on it; the row is the "more".
  EXPECT_EQ(game.Text("txtGemAmount"), "50");
  EXPECT_TRUE(game.IsShown("txtGemAmount"));
  // Left to right. The coins and the boosts are the same 1000 and 2 that the claim gives in the
  // test of the whole flow, and the 50 gems are missing here because they are not a row.
  const std::vector<std::pair<std::string, std::string>> kRows = {
      {"ui/coin", "1000"}, {"ui/heart-infinite", "60m"}, {"ui/boost3", "x2"}};
  EXPECT_EQ(GiftRows(game), kRows);
}

TEST(FirstPurchase, AHeartItShowsIsGivenWithinTheMaximum) {
  Buyer game{Regular(12).With([] {
    // Puts the save past the purchase and the confirmation, so that a single tap on btnStage
    // claims the gift.
    Wallet().NoAds = "ok";
    Wallet().FPE_CONFIRM = "1";
    GameConstan::SetHeart(3);
  })};
  // Replaces the reward table before the popup opens. The gift's 4 hearts on top of the player's 3
  // would make 7, but the count must end at PlayerMaxHeart.
  ConnectDB::firstPurchaseDatas = {{REWARD_TYPE::Gems, 5}, {REWARD_TYPE::Heart, 4}};
  UIController::InitFirstPurchaseEvent();
  game.Wait(1).Tap("btnStage").Wait(3);
  EXPECT_EQ(GameConstan::GetHeart(), Wallet().PlayerMaxHeart);
}

/// In a level of the second restaurant, with the store's prices in.
Game InLevelOfRestaurant2() {
  // Does not wait for the store itself: a test that needs prices waits for isLoadIAPDone after
  // this returns. Gems start at zero here too.
  return Game::Level({1, 12, 1}, Save{}.With([] { Wallet().Gems = 0; }));
}

TEST(RestaurantOffers, EachStampsItsOwnPeriodForItsRestaurantOnly) {
  Game game = InLevelOfRestaurant2();
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  ASSERT_EQ(GameSetting::IDRestaurant, 2);
  UIController::InitWelcomePack();
  game.Wait(1.5f);
  EXPECT_EQ(game.Text("txtPrice"), "$3.99");
  EXPECT_EQ(game.Text("txtPriceSale"), "$16.99");
  EXPECT_EQ(game.Text("txtMore"), OfferClock::SaleLabel(GameSetting::MoreStarterPack));
  EXPECT_THAT(game.Text("txtTime"), testing::StartsWith("23:59:5"));
  EXPECT_THAT(game.Text("ribbon"), testing::HasSubstr("Breakfast"));
  // The key ends in the restaurant's number, so the 24 hours start for restaurant 2 alone. Neither
  // restaurant 3 nor the two other offers of restaurant 2 may get a deadline from this popup.
  EXPECT_TRUE(Prefs::HasKey("COUNT_DOWN_TIMER_STARTERPACK_1_2"));
  EXPECT_FALSE(Prefs::HasKey("COUNT_DOWN_TIMER_STARTERPACK_1_3"));
  for (const char* key : {"COUNT_DOWN_TIMER_SPECIAL_OFFER_1_2", "COUNT_DOWN_TIMER_MEGA_PACK_1_2"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
}

TEST(RestaurantOffers, APackBoughtAfterALevelGivesItsBoostsAndLeadsToTheMap) {
  Game game = InLevelOfRestaurant2();
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  const int coins = GameConstan::GetCoin(), boost1 = Wallet().GetBooster(BOOST_TYPE::BOOST1);
  // As the upgrade popup opens it, with no trail of the level's own offer check.
  UIController::InitSuperWelcomePack();
  game.Wait(1.5f).Tap("btnBuy").Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnBuy");
  game.Until("btnTaptocontinue", 8).Tap("btnTaptocontinue");
  // The purchase was made inside a level, so taking the rewards has to load the map scene; that is
  // why the wait is longer.
  EXPECT_TRUE(game.WaitFor([] { return static_cast<bool>(UIMapHandle::Instance); }, 20))
      << "back on the map";
  EXPECT_EQ(GameConstan::GetCoin(), coins + GameSetting::CoinSpecialOffer);
  EXPECT_EQ(GameConstan::GetGem(), GameSetting::GemSpecialOffer);
  EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::BOOST1), boost1 + GameSetting::QuatityBoostSpecial);
  EXPECT_TRUE(OfferMarks::IsBought("BUY_SPECIAL_OFFER_2"));
  EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 4.99f);
}

TEST(RestaurantOffers, APackPaidForAfterARestartIsMarkedBoughtForTheRestaurantItWasBoughtIn) {
  // Declared before both games, so the folder outlives them and the second game finds what the
  // first one saved.
  Files::TemporaryFolder folder;
  {
    // Prepares the same stage as InLevelOfRestaurant2, but for a game that is given its own data
    // folder.
    const auto prepare = [] {
      tools::PrepareSaveFor({1, 12, 1});
      tools::ReadyStage({1, 12, 1});
    };
    Game game{Save{}.With(prepare),
              {.launch = {.dataFolder = folder.Path()}, .scene = tools::kLevelScene}};
    game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
    ASSERT_EQ(GameSetting::IDRestaurant, 2);
    // The store leaves the payment open, so tapping the buy button must not mark the pack as
    // bought yet. The block then ends the first game with the purchase still waiting.
    TestStore::TheScript().answers = {{TestStore::Answer::Pending}};
    UIController::InitSuperWelcomePack();
    game.Wait(1.5f).Tap("btnBuy").Wait(1);
    EXPECT_FALSE(OfferMarks::IsBought("BUY_SPECIAL_OFFER_2"));
  }
  // The real start: the payment comes before any restaurant is entered.
  Game game{Save{}, {.launch = {.dataFolder = folder.Path()}}};
  game.Wait(5);
  EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 4.99f);
  EXPECT_TRUE(OfferMarks::IsBought("BUY_SPECIAL_OFFER_2"));
  // A mark under 0 would mean that the restaurant was read when the payment arrived and not
  // remembered from the purchase.
  EXPECT_FALSE(OfferMarks::IsBought("BUY_SPECIAL_OFFER_0"));
}

TEST(RestaurantOffers, OnceItsPeriodHasRunOutAnOfferStillShowsItsPricesAndSells) {
  Game game = InLevelOfRestaurant2();
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  // Opened while its period runs, and left open past its end.
  UIController::InitSuperWelcomePack();
  game.Wait(1.5f);
  EXPECT_TRUE(game.IsShown("txtTime"));
  // Advance takes seconds, not minutes as Skip does: 48 * 3600 + 5 is five seconds past the end.
  // The short wait after it gives the open popup time to notice.
  WallClock::Advance(48 * 3600 + 5);  // Its two days.
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown("txtTime")) << game.Text("txtTime");
  // The end of the period takes away only the countdown. The sale price stays on show, and the
  // sale product is the one charged below.
  const std::string sale =
      GameSetting::getIAPPriceText(GameConstan::IAP_SUPER_WELCOMEPACK_SALE.Get());
  EXPECT_EQ(game.Text("txtPrice"), sale);
  EXPECT_EQ(game.Text("txtPriceSale"),
            GameSetting::getIAPPriceText(GameConstan::IAP_SUPER_WELCOMEPACK.Get()));
  const int coins = GameConstan::GetCoin();
  game.Tap("btnBuy").Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnBuy");
  game.Until("btnTaptocontinue", 8);
  // Checked while the reward popup is still up: the coins are already in the wallet before the
  // player taps to continue.
  EXPECT_EQ(GameConstan::GetCoin(), coins + GameSetting::CoinSpecialOffer);
  EXPECT_TRUE(OfferMarks::IsBought("BUY_SPECIAL_OFFER_2"));
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_SUPER_WELCOMEPACK_SALE.Get()});
}

TEST(SeasonPassPurchase, GivesThePassAndItsGemsAndWithNoGemsOpensNoEmptyPopup) {
  for (const int gems : {150, 0}) {
    Buyer game;
    // Set after the game has started and before the panel is created, so the purchase uses this
    // number.
    GameSetting::GemsSeasonPass = gems;
    Instantiate("Prefab/SeasonPassPurchase", UIController::PopupParent());
    game.Wait(2).Tap("btnBuy").Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnBuy").Wait(1);
    EXPECT_EQ(std::string{DataManager::GetDataModel().dataSeasonPass.SSP_PURCHASE}, "OK");
    EXPECT_FLOAT_EQ(Wallet().TotalPurchases, 6.99f);
    // With 150 gems a reward popup opens and has to be tapped away; with 0 there is nothing to
    // show, so none may exist. The pass itself and the 6.99 are expected in both cases.
    EXPECT_EQ(RewardIAP2020::Instance.Get() != nullptr, gems > 0) << gems;
    if (gems > 0) game.Until("btnTaptocontinue", 8).Tap("btnTaptocontinue").Wait(3);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(game.IsShown("txtPriceSale")) << "the panel has gone";
  }
}

}  // namespace
}  // namespace game
