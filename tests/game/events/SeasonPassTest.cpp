/*
 * Takes the season pass through its life: the period and its countdown, tiers reached by points,
 * the free and premium lanes, the sale, the last gift, the payout after the end and whole
 * journeys. `Holder` seeds points and ownership, `OnPass` opens the screen from the map, and its
 * `Claim` plays a reward through to the end of its popups. Points, claims and purchase live in the
 * save's season data, which the tests read directly beside what the screen shows. The screen takes
 * in new points when it opens, so tests that add some close and open it around that.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/LastGiftSSP.h"
#include "game/events/SeasonPassControl.h"
#include "game/events/SeasonPassPopups.h"
#include "game/level/GameManage.h"
#include "game/maphub/NaviSlide.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/support/game/SeasonPassRun.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using platform::TestStore;
using namespace SeasonPassRules;

/// What the season's tiers cost in all, and the last gift beyond them.
constexpr int kAllTiers = 282, kLastGift = 30;

// Looked up anew on each call, so it refers to the data of the game that is running now.
DataSeasonPass& Season() { return DataManager::GetDataModel().dataSeasonPass; }
int Coins() { return GameConstan::GetCoin(); }
int Gems() { return GameConstan::GetGem(); }

/// A player past the level that brings the pass, with these points, who has seen its tutorial.
Save Holder(int points, bool bought = false) {
  return Regular(20).With([=] {
    // With the lesson marked as seen, the screen can be tapped as soon as it opens.
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_SSP, 1);
    Season().SSP_POINT = points;
    // Marks the pass as owned without going through the store, so no charge is recorded.
    if (bought) Season().SSP_PURCHASE = DataSeasonPass::kOk;
  });
}

// A game with the pass's screen open. Buttons on the track may be out of view, so tests reach them
// through `Press` or `Claim` and not with a plain tap.
struct OnPass : OnMap {
  explicit OnPass(const Save& save) : OnMap{save} {
    if (IsShown("LevelScreen")) Tap("btnClose").Wait(1);
    Tap("btnSSP").Wait(1.5f);
  }
  /// Slides the track to it first.
  Driver& Press(const std::string& button) {
    BringIntoReach(*this, button);
    return Tap(button);
  }
  // Takes a reward and taps through the popups it brings, boxed or plain. A reward that opens no
  // popup passes straight through the loop.
  Driver& Claim(const std::string& button) {
    // The popup needs this time to appear, or the loop below would find none and end at once.
    Press(button).Wait(1);
    // One reward may take several taps. The limit of ten keeps a popup that does not close from
    // hanging the test.
    for (int taps = 0; taps < 10 && (BoxRewardSSP::InstanceSSP || RewardPopupSSP::InstanceSSP);
         ++taps) {
      // The button comes after the popup's animation, and a tap before that would miss it.
      WaitFor([this] { return IsShown("btnTaptocontinue"); }, 6);
      Tap("btnTaptocontinue").Wait(1);
    }
    return Wait(1);
  }
  // The same screen is closed and opened, which shows what it draws from the save and not from the
  // claim just played.
  void Reopen() { Tap("panel/btnClose").Wait(1).Tap("btnSSP").Wait(1.5f); }
  static bool Claimed(int tier, bool premium) {
    // The lanes keep separate claims per tier: taking tier 1's free reward leaves its premium one
    // open.
    return (premium ? Season().SSP_CLAIM_BUY(tier) : Season().SSP_CLAIM_FREE(tier)) ==
           DataSeasonPass::kClaimed;
  }
};

TEST(SeasonPassPeriod, CountsDownAMonthInDaysThenInTheClock) {
  const Game game = Game::Sandbox();
  const auto left = [](double hours) { return Countdown(TimeSpan::FromHours(hours)); };
  // Days are cut off, not rounded: 30 days and 23 hours show as 30, and a day and a half as 1.
  EXPECT_EQ(left(30 * 24 + 23), "30 days");
  EXPECT_EQ(left(36), "1 days");
  EXPECT_EQ(left(24), std::nullopt) << "a day exactly leaves the text as it was";
  // One second under a day, where the clock takes over from the days.
  EXPECT_EQ(Countdown(TimeSpan::FromSeconds(86399)), "23:59:59");
  EXPECT_EQ(left(0), "00:00:00");
  EXPECT_EQ(left(-0.01), "00:00:00");
  // A calendar month, not thirty days, clamped to a shorter month's end.
  EXPECT_EQ(End(DateTime::Of(2030, 2, 1)), DateTime::Of(2030, 3, 1));
  // February has no 31st, so the end falls on its last day, at the same hour.
  EXPECT_EQ(End(DateTime::Of(2030, 1, 31, 9)), DateTime::Of(2030, 2, 28, 9));
}

TEST(SeasonPassPeriod, StartsWhenFirstShownAndIsNotOfferedPastItsThirtiethDay) {
  OnPass game{Holder(0)};
  ASSERT_TRUE(game.IsShown("SeasonPassControl"));
  // The season's start is written by this first opening; the last digit is left open for the
  // seconds it took.
  EXPECT_THAT(std::string{Season().SSP_TIME_START}, testing::StartsWith("2030/01/10 12:00:0"));
  EXPECT_EQ(game.Text("txtCountdown"), "30 days");
  game.Tap("panel/btnClose").Wait(1);

  // `Skip` counts in minutes. The season is first taken to 29.9 days and then to 30.1, on either
  // side of the thirtieth day.
  game.Skip(29.9 * 24 * 60);
  EXPECT_TRUE(game.IsShown("btnSSP"));
  EXPECT_FALSE(IsPastSeason());
  game.Skip(0.2 * 24 * 60);
  EXPECT_TRUE(IsPastSeason());
  EXPECT_FALSE(game.IsShown("btnSSP"));

  // One more day in a 31-day month: a screen opened before still counts, but sells nothing.
  UIController::InitSSP();
  game.Wait(1.5f);
  // 30.1 of the month's 31 days are gone, which leaves 0.9 of a day, or 21.6 hours: 21:36 less the
  // time spent on the screens.
  EXPECT_THAT(game.Text("txtCountdown"), testing::StartsWith("21:3")) << "to the month's end";
  EXPECT_FALSE(game.IsShown("btn2"));
  // The button is hidden, so its handler is called directly: it too must refuse to open the sale.
  SeasonPassControl::Instance->Clickbtn2();
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("IAPSeasonPass/btnBuy"));
  // 25 hours outlast the 21.6 that were left, and the clock stops at zero.
  game.Skip(25 * 60);
  EXPECT_EQ(game.Text("txtCountdown"), "00:00:00");
}

TEST(SeasonPassTiers, PointsReachTiersAndTheBarCountsTowardTheNext) {
  OnPass game{Holder(9)};  // Tiers 1 and 2 cost 4 each.
  // Nine points less the 4 + 4 of the first two tiers leave one toward tier 3, which costs 4 as
  // well.
  EXPECT_EQ(game.Text("txtProgress"), "1/4");
  // The badge names the tier being worked toward, not the last one reached.
  EXPECT_EQ(game.Text("Main/imgIconLevel/txtLevel"), "3");
  // Tier 0 costs nothing, so it can be claimed from the start.
  for (const int tier : {0, 1, 2})
    EXPECT_TRUE(game.IsShown(fmt::format("tier{}/btnClaimFree", tier)));
  EXPECT_FALSE(game.IsShown("tier3/btnClaimFree"));
  EXPECT_TRUE(game.IsShown("tier2/LockLevel")) << "the lock stands at the frontier";
  EXPECT_FALSE(game.IsShown("tier1/LockLevel"));

  // A won level's points show at the next opening, after the new tier's unlock.
  game.Tap("panel/btnClose").Wait(1.5f);
  EXPECT_TRUE(SeasonPassRules::isShownotice) << "rewards wait on the map's button";
  EXPECT_TRUE(game.IsShown("btnSSP/notice"));
  PointSeasonPass::PlusPoint(3);
  game.Tap("btnSSP").Wait(1);
  EXPECT_EQ(game.Text("Main/imgIconLevel/txtLevel"), "3")
      << "the bar first stands short of the new tier";
  game.Wait(6);
  // The flag asks the screen to celebrate a new tier, and is cleared once it has done so.
  EXPECT_FALSE(PointSeasonPass::isUnlockNextLevel);
  // 9 + 3 = 12 points pay for exactly three tiers of 4, so the bar starts again from zero.
  EXPECT_EQ(game.Text("txtProgress"), "0/4");
  EXPECT_EQ(game.Text("Main/imgIconLevel/txtLevel"), "4");
  EXPECT_TRUE(game.IsShown("tier3/btnClaimFree"));
  EXPECT_TRUE(game.IsShown("tier3/LockLevel"));
}

// Comparing sprites tells whether two images show the same picture without naming it. The
// reference points into the image and holds as long as its node does.
const SpritePtr& PictureOf(const tools::Driver& game, std::string_view image) {
  return game.Get(image).node->Get<Image>()->GetSprite();
}

TEST(SeasonPassTiers, TheBadgeShowsTheNextHighlightAndThenTheLastGift) {
  {
    // Even with the choice of the last screen left in the save.
    OnPass game{Holder(9).Pref("CurentItemSpecial", 10)};
    EXPECT_EQ(game.Text("txtLevelSpcialReward"), "10");
    // The badge must agree with the track: the picture is that of tier 10's premium reward.
    EXPECT_EQ(PictureOf(game, "imgRewardSpecial"), PictureOf(game, "tier10/imgRewardBuy"));
    game.Tap("btnSpecialReward").Wait(1);
    EXPECT_TRUE(game.Get("tier10/btnItemBuy").IsTappable()) << "a tap brings it into view";
  }
  // Exactly enough for the last tier, so no highlight is left ahead and the last gift takes the
  // badge.
  OnPass game{Holder(kAllTiers)};
  EXPECT_EQ(game.Text("txtLevelSpcialReward"), "Max");
  EXPECT_EQ(PictureOf(game, "imgRewardSpecial"), PictureOf(game, "lastGift/imgIconReward"));
}

TEST(SeasonPassTiers, TheTripleFlagShowsForAFirstTryWinFromItsTier) {
  // Both conditions are needed: 60 points are too few even for a first-try win, and 160 are not
  // enough after a second try.
  for (const auto& [points, result, shown] :
       {std::tuple{60, SeasonPassTryResult::ResultWinFirst, false},
        {160, SeasonPassTryResult::ResultWinFirst, true},
        {160, SeasonPassTryResult::ResultWinSecond, false}}) {
    // Not `OnPass`, because the result of the last level has to be set before the screen opens.
    OnMap game{Holder(points)};
    GameManage::UserinteractWinlose = result;
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    game.Tap("btnSSP").Wait(1.5f);
    EXPECT_EQ(game.IsShown("FlagX3"), shown) << points;
  }
}

TEST(SeasonPassLanes, ThePremiumBadgeSellsThePassUntilBoughtAndTheFreeOneExplainsPoints) {
  // The same badge has two answers: the sale without the pass, and the explanation of points with
  // it.
  for (const bool bought : {false, true}) {
    SCOPED_TRACE(bought);
    OnPass game{Holder(9, bought)};
    ASSERT_TRUE(game.Get("btn10").IsTappable());
    game.Tap("btn10").Wait(2);
    EXPECT_EQ(game.IsShown("IAPSeasonPass/btnBuy"), !bought);
    EXPECT_EQ(game.IsShown("TutSeasonpoint"), bought);
    EXPECT_TRUE(TestStore::Charged().empty()) << "the sale only opens";
  }
  OnPass game{Holder(9)};
  game.Tap("btnSeasonPassFreeB11").Wait(1);
  EXPECT_TRUE(game.IsShown("TutSeasonpoint"));
  EXPECT_FALSE(game.IsShown("IAPSeasonPass/btnBuy"));
}

// Explaining the free lane, the guide stood on the time left and the next big prize, which the
// player reads while she speaks.
TEST(SeasonPassLesson, TheGuideLeavesTheHeaderInViewAtEveryWindowShape) {
  const auto header = {"imgFillProgress", "txtCountdown", "btnSpecialReward", "txtNextBig", "btn2"};
  for (const Vec2 size : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // `Holder` would mark the lesson as seen, so the plain player is used and the lesson starts
    // with the first opening.
    OnMap game{Regular(20), {.size = size}};
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    game.Tap("btnSSP").Wait(1.5f);
    ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 5));
    int talks = 0;
    // The limit of eight steps ends the loop if the lesson does not. Steps without a bubble are
    // followed too but not measured.
    for (int steps = 0; tools::IsBeingTaught() && steps < 8; ++steps) {
      game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5);
      game.Wait(0.6f);  // Her bubble springs into place.
      if (game.IsShown("conversationTutorial/panel/bubble")) {
        ++talks;
        // Her bubble and the hint to tap that hangs from it, and her figure unless she speaks from
        // out of sight.
        const std::string guide = "conversationTutorial/panel/";
        std::vector<std::string> parts{guide + "bubble"};
        for (const char* part : {"figure", "bubble/GroupText/tapToContinue"}) {
          if (game.IsShown(guide + part)) parts.push_back(guide + part);
        }
        // Every part is held against every piece of the header, so a failure names both the part
        // and what it hides.
        for (const std::string& part : parts) {
          const Rect her = game.Get(part).rect;
          for (const char* shown : header) {
            EXPECT_FALSE(her.Overlaps(game.Get(shown).rect))
                << "step " << steps << ": " << part << " hides " << shown;
          }
        }
      }
      tools::FollowTutorialStep(game);
    }
    // Without this the test would pass even if the bubble had not shown once and nothing had been
    // compared.
    EXPECT_GE(talks, 3);
  }
}

// The pass's sale takes the balances away; closed, it gives all three back as they were, together.
TEST(SeasonPassBars, TheSalesCloseGivesCoinsGemsAndHeartsBackAlike) {
  OnPass game{Holder(9)};
  game.Tap("btn10").Wait(2);
  ASSERT_TRUE(game.IsShown("IAPSeasonPass/btnBuy"));
  game.Tap("IAPSeasonPass/btnClose");
  // Gathered over all frames instead of stopping at the first, so a failure shows how the three
  // scales drifted apart.
  std::vector<std::string> unalike;
  // Sixty frames cover the bars' way back, where a difference shows; at rest they would look
  // alike.
  for (int frame = 0; frame < 60; ++frame) {
    game.Frame();
    const Ref<MiniTopbar> bar = MiniTopbar::Instance;
    ASSERT_TRUE(bar && bar->show);
    const float coin = bar->objCoin->scale.x, gem = bar->objGem->scale.x;
    const float heart = bar->objHeart->scale.x;
    // Compared exactly on purpose: scales moved together have the same value in each frame.
    if (coin != gem || coin != heart) unalike.push_back(fmt::format("{} {} {}", coin, gem, heart));
  }
  EXPECT_THAT(unalike, testing::IsEmpty());
  // Three balances that stayed hidden together would also be alike, so one must have reached full
  // size.
  EXPECT_EQ(MiniTopbar::Instance->objHeart->scale.x, 1);
}

TEST(SeasonPassClaims, FreeRewardsPayOnceAndPremiumOnesWaitForThePass) {
  OnPass game{Holder(9)};
  const int coins = Coins();
  // Tier 0's free reward is 100 coins, which the repeated tap further down must not pay again.
  game.Claim("tier0/btnClaimFree");
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_TRUE(OnPass::Claimed(0, false));
  EXPECT_TRUE(game.IsShown("tier0/imgtickFreeClaimed"));
  EXPECT_FALSE(game.IsShown("tier0/btnClaimFree"));
  game.Press("tier0/btnItemFree").Wait(0.5f);
  EXPECT_EQ(Coins(), coins + 100) << "a claimed reward only says so";
  EXPECT_EQ(game.Text("UIWarningHandle"), "Already claimed");

  const int boosts = OnMap::Currency().GetBooster(BOOST_TYPE::BOOST10);
  game.Claim("tier1/btnClaimFree");
  EXPECT_EQ(OnMap::Currency().GetBooster(BOOST_TYPE::BOOST10), boosts + 1);

  // Before the purchase a premium reward opens the pass's sale, and pays nothing: its button says
  // so rather than Claim.
  const int gems = Gems();
  EXPECT_EQ(game.Text("tier1/btnClaimBuy/face/label"), "Unlock");
  game.Press("tier1/btnClaimBuy").Wait(1.5f);
  EXPECT_TRUE(game.IsShown("IAPSeasonPass/btnBuy"));
  // The sale has opened and nothing is bought yet, so neither the gems nor the claim may have
  // moved.
  EXPECT_EQ(Gems(), gems);
  EXPECT_FALSE(OnPass::Claimed(1, true));

  const Ref<NaviSlide> sideMenu = Scenes::FindFirst<NaviSlide>();
  ASSERT_TRUE(sideMenu);
  EXPECT_FALSE(sideMenu->IsShowing()) << "the map's bars stay away around the pass's sale";

  // The purchase goes through the test store's sheet, after which the pass's own reward has to be
  // tapped away.
  game.Tap("IAPSeasonPass/btnBuy").Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnBuy");
  game.Until("btnTaptocontinue", 8).Tap("btnTaptocontinue").Wait(3);
  // Set while the locks open one after another; until it clears, the screen does not close.
  EXPECT_TRUE(SeasonPassControl::Instance->PlayingPurchaseSSP);
  game.Tap("panel/btnClose").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("SeasonPassControl")) << "the locks open before it closes";
  game.WaitFor([] { return !SeasonPassControl::Instance->PlayingPurchaseSSP; }, 12);
  EXPECT_FALSE(game.IsShown("tier1/imgLockBuy"));
  // The show ran over every tier to the Grand Gift, and then came back to hers.
  game.Wait(0.5f);
  EXPECT_TRUE(game.Get("tier2/btnClaimBuy").IsTappable());
  EXPECT_EQ(game.Text("tier2/btnClaimBuy/face/label"), "Claim");
  // Compares the whole list, so a second charge would fail as well as a wrong product.
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_SeasonPassSale.Get()});

  // Read again because the purchase itself pays gems, which would otherwise be counted as tier 1's
  // reward.
  const int bought = Gems();
  game.Claim("tier1/btnClaimBuy");
  EXPECT_EQ(Gems(), bought + 10);
  EXPECT_TRUE(game.IsShown("tier1/imgtickBuyClaimed"));
  EXPECT_FALSE(game.IsShown("tier1/btnClaimBuy"));
  game.Press("tier1/btnItemBuy").Wait(0.5f);
  EXPECT_EQ(Gems(), bought + 10);
  EXPECT_EQ(game.Text("UIWarningHandle"), "Already claimed");

  // Tier 0's premium is three hearts, which raise the maximum to eight for good.
  GameConstan::SetHeart(5);
  game.Claim("tier0/btnClaimBuy");
  EXPECT_EQ(OnMap::Currency().PlayerMaxHeart, 8);
  EXPECT_EQ(GameConstan::GetHeart(), 8);
}

TEST(SeasonPassClaims, ABundleComesInItsBoxAndATierBeyondReachOnlySaysSo) {
  OnPass game{Holder(60, true)};  // Tier 10, a bundle in the first box, costs 50.
  const int coins = Coins(), gems = Gems();
  game.Press("tier10/btnClaimBuy").Wait(0.5f);
  ASSERT_TRUE(BoxRewardSSP::InstanceSSP);
  // The number picks the box's look; this tier's bundle asks for the first.
  EXPECT_EQ(BoxRewardSSP::InstanceSSP->idAnim, 1);
  game.Wait(0.6f);
  EXPECT_TRUE(game.IsShown("animBoxReward")) << "the box opens by itself";
  game.Until("btnTaptocontinue", 6).Tap("btnTaptocontinue").Wait(2);
  EXPECT_FALSE(BoxRewardSSP::InstanceSSP);
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Gems(), gems + 15);
  EXPECT_TRUE(game.IsShown("MiniTopbar")) << "the bar stays for the next claim";

  // Sixty points reach tier 10 but not 11, so the tap gives a warning and leaves the claim
  // unmarked.
  game.Press("tier11/btnItemBuy").Wait(0.5f);
  EXPECT_EQ(game.Text("UIWarningHandle"), "Not reached yet");
  EXPECT_FALSE(OnPass::Claimed(11, true));
}

// Rewrites the reward tables in a running game to reach cases the claims must survive: rewards
// that pay nothing, a box look that does not exist, and several rewards on a tier without a box.
TEST(SeasonPassClaims, TablesThatGrantNothingOrNameNoBoxStillClaimAndShowWhatThereIs) {
  OnPass game{Holder(60, true)};
  game.Tap("panel/btnClose").Wait(1);
  // A reference to the table the game itself reads, so the edits count from the screen's next
  // building.
  auto& rewards = ConnectDB::SeasonPassRewardData;
  rewards[5].premium = {{REWARD_TYPE::CookDouble, 1}};                          // Grants nothing.
  rewards[6].premium = {{REWARD_TYPE::CookDouble, 1}, {REWARD_TYPE::keys, 2}};  // Neither.
  rewards[7].premium = {{REWARD_TYPE::Gems, 3}, {REWARD_TYPE::Coins, 40}};
  rewards[0].premium = {{REWARD_TYPE::Gems, 4}, {REWARD_TYPE::Card, 2}};
  ConnectDB::SeasonPassData[7].TypeBundle = "9";
  SeasonPassControl::Instance->GetNode().Destroy();  // The next opening reads the tables again.
  game.Wait(0.5f).Tap("btnSSP").Wait(1.5f);

  const int gems = Gems();
  for (const int tier : {5, 6}) {
    game.Press(fmt::format("tier{}/btnClaimBuy", tier)).Wait(1);
    // A claim that pays nothing is still marked, so the player is not left with a button that does
    // nothing.
    EXPECT_TRUE(OnPass::Claimed(tier, true)) << tier;
    EXPECT_FALSE(BoxRewardSSP::InstanceSSP || RewardPopupSSP::InstanceSSP) << "no empty popup";
    EXPECT_TRUE(game.IsShown(fmt::format("tier{}/imgtickBuyClaimed", tier)));
  }
  game.Press("tier7/btnClaimBuy").Wait(0.5f);
  ASSERT_TRUE(BoxRewardSSP::InstanceSSP) << "an unknown look opens the first box";
  EXPECT_EQ(BoxRewardSSP::InstanceSSP->idAnim, 1);
  game.Until("btnTaptocontinue", 6).Tap("btnTaptocontinue").Wait(2);
  // Just the three gems of tier 7 have come in: tiers 5 and 6 added none.
  EXPECT_EQ(Gems(), gems + 3);

  // Tier 0's several premium rewards come in the plain popup, which waits for a tap.
  game.Press("tier0/btnClaimBuy").Wait(0.5f);
  ASSERT_TRUE(RewardPopupSSP::InstanceSSP);
  EXPECT_FALSE(RewardIAP2020::Instance) << "it is no purchase's popup";
  game.Until("btnTaptocontinue", 4).Tap("btnTaptocontinue").Wait(3);
  EXPECT_FALSE(RewardPopupSSP::InstanceSSP);
  // Three gems from tier 7 and four from tier 0.
  EXPECT_EQ(Gems(), gems + 3 + 4);
  EXPECT_TRUE(game.IsShown("tier0/imgtickBuyClaimed"));
  EXPECT_EQ(game.TakeProblems(), std::vector<std::string>{});
}

TEST(SeasonPassLastGift, FollowsTheLastTierForHoldersOfThePassOnce) {
  {
    // One point short of the gift: 282 + 30 - 1 = 311 fills the bar to 29 of 30, and the button is
    // not there yet.
    OnPass game{Holder(kAllTiers + kLastGift - 1, true)};
    EXPECT_EQ(game.Text("Main/imgIconLevel/txtLevel"), "Max");
    EXPECT_EQ(game.Text("txtProgress"), "29/30");
    EXPECT_FALSE(game.IsShown("lastGift/btnBuy"));
    EXPECT_TRUE(game.IsShown("tier30/LockLevel")) << "the last tier keeps its lock";
  }
  {
    // The same point total as below but without the pass: the gift is reached, and its button
    // sells instead of paying.
    OnPass game{Holder(kAllTiers + kLastGift)};
    EXPECT_EQ(game.Text("lastGift/btnBuy/face/label"), "Unlock");
    game.Press("lastGift/btnBuy").Wait(1.5f);
    EXPECT_TRUE(game.IsShown("IAPSeasonPass/btnBuy")) << "without the pass it is for sale";
  }
  OnPass game{Holder(kAllTiers + kLastGift, true)};
  const int coins = Coins(), gems = Gems();
  game.Press("lastGift/btnBuy").Wait(0.5f);
  ASSERT_TRUE(BoxRewardSSP::InstanceSSP);
  // The last gift has a box look of its own, unlike the first one that tier 10 uses.
  EXPECT_EQ(BoxRewardSSP::InstanceSSP->idAnim, 3);
  game.Until("btnTaptocontinue", 6).Tap("btnTaptocontinue").Wait(2);
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(Gems(), gems + 15);
  EXPECT_TRUE(game.IsShown("lastGift/imgtickBuyClaimed")) << "the tick shows at once";
  EXPECT_FALSE(game.IsShown("lastGift/btnBuy"));
  // The tick set by the claim could be lost when the screen opens again, so it is checked a second
  // time from the save.
  game.Reopen();
  EXPECT_TRUE(game.IsShown("lastGift/imgtickBuyClaimed"));
  EXPECT_FALSE(game.IsShown("lastGift/btnBuy"));
  EXPECT_EQ(Coins(), coins + 1500);
}

/// A season that began 31 days ago, with tiers 0 to 3 reached and tier 1's premium claimed.
Save Ended(bool bought) {
  // Twelve points pay for three tiers of 4. The start lies a calendar month and one hour before
  // the game's noon, so the season ended an hour ago.
  return Holder(12, bought).With([] {
    Season().SSP_TIME_START = "2029/12/10 11:00:00";
    Season().SSP_CLAIM_BUY(1) = DataSeasonPass::kClaimed;
  });
}

TEST(SeasonPassEnd, WhatIsLeftIsPaidOnceAndMarkedSoThatNothingIsTakenTwice) {
  // Declared first, so the folder outlives both games and the second finds what the first has
  // saved.
  const Files::TemporaryFolder data;
  const Game::Options options{.launch = {.dataFolder = data.Path()}};
  int gems = 0;
  {
    OnMap game{Ended(true), options};
    // Free: 100 coins, a boost, 150 coins, 2 gems; premium but tier 1: 3 hearts, 2 boosts, 600
    // coins.
    gems = Gems();
    // The two gems are tier 3's free reward. Paying tier 1's premium again would add its ten and
    // give 12.
    EXPECT_EQ(gems, 2);
    for (int tier = 0; tier <= 3; ++tier) {
      EXPECT_TRUE(OnPass::Claimed(tier, false)) << tier;
      EXPECT_TRUE(OnPass::Claimed(tier, true)) << tier;
    }
    // Tier 4 was not reached, so the payout must leave it unmarked.
    EXPECT_FALSE(OnPass::Claimed(4, false));
    EXPECT_FALSE(game.IsShown("btnSSP"));

    // A tier reached now opens no pass on the map.
    PointSeasonPass::isUnlockNextLevel = true;
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    // Run by hand with the flag raised, which during a season would bring up the pass's screen.
    UIMapHandle::Instance->RunAutoShowPopup();
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("SeasonPassControl"));
  }
  // An empty save leaves the folder's data as it is, claims included, so this start meets a season
  // already paid out.
  OnMap again{{}, options};
  EXPECT_EQ(Gems(), gems) << "a second start pays nothing";
}

TEST(SeasonPassJourney, FromTierZeroToTheLastGiftWithoutThePass) {
  // Its tutorial plays on the way.
  OnMap game{Regular(20).With([] { Season().SSP_POINT = kAllTiers + kLastGift; })};
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  const int coins = Coins(), gems = Gems();
  const SeasonPassClaims claims = ClaimSeasonPass(game, false);
  // Tiers 0 to 30 make 31 free rewards.
  EXPECT_EQ(claims.free, 31);
  EXPECT_EQ(claims.premium, 0);
  // The points are enough for the last gift, but it goes to holders of the pass alone.
  EXPECT_FALSE(claims.lastGift);
  EXPECT_EQ(Coins(), coins + 2450);
  EXPECT_EQ(Gems(), gems + 29);
  EXPECT_TRUE(TestStore::Charged().empty());
  EXPECT_FALSE(game.IsShown("SeasonPassControl"));
  EXPECT_TRUE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_SSP));
}

TEST(SeasonPassJourney, FromTierZeroToTheLastGiftWithThePassBoughtHalfWay) {
  OnMap game{Holder(60)};  // Tier 10.
  const int coins = Coins(), gems = Gems();
  SeasonPassClaims claims = ClaimSeasonPass(game, false);
  // Tiers 0 to 10, all that 60 points reach.
  EXPECT_EQ(claims.free, 11);
  EXPECT_EQ(claims.premium, 0);

  // The same screen, kept for the map, celebrates the tiers won since and then sells the pass.
  PointSeasonPass::PlusPoint(kAllTiers + kLastGift - 60);
  claims = ClaimSeasonPass(game, true);
  // The rest of the free lane: 31 tiers less the 11 already claimed.
  EXPECT_EQ(claims.free, 20);
  // Buying late loses nothing: the premium rewards of the first eleven tiers are claimed along
  // with the others.
  EXPECT_EQ(claims.premium, 31);
  EXPECT_TRUE(claims.lastGift);
  // The pass's own 150 gems, every tier's coins and gems, and the last gift's.
  EXPECT_EQ(Coins(), coins + 2450 + 9600 + 1500);
  EXPECT_EQ(Gems(), gems + 150 + 29 + 152 + 15);
  EXPECT_EQ(OnMap::Currency().Frame_puppy, DataCurrency::kOwned);
  // One charge, although the helper ran twice by now.
  EXPECT_EQ(TestStore::Charged(), std::vector{GameConstan::IAP_SeasonPassSale.Get()});

  // Called with buying allowed, to show that an owned pass is not paid for again.
  claims = ClaimSeasonPass(game, true);
  EXPECT_EQ(claims.free + claims.premium, 0) << "nothing is left, and nothing is sold again";
  EXPECT_EQ(TestStore::Charged().size(), 1U);
}

}  // namespace
}  // namespace game
