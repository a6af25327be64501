/*
 * Follows the rewarded video offers on the map and in their popups: what a watched clip pays, how
 * the day's count limits them and when they return. The count and the times live in preferences,
 * so tests put them in the save before the game starts and read them back afterwards.
 */
#include "game/core/setting/Rewards.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using GameConstan::GetCoin;
using GameConstan::GetGem;

TEST(MapVideos, PayUpToTheDaysLimitAndReturnTomorrow) {
  // With three videos counted out of five, the button offers 2 and then 1.
  OnMap game{Regular().Pref("CountWatchAdsMap", 3)};
  for (const char* left : {"2", "1"}) {
    const int before = GetCoin() + GetGem();
    EXPECT_EQ(game.Until("AdsButton").Text("AdsButton/face/notice"), left);
    game.Tap("AdsButton");
    game.WatchVideo();
    game.TakeReward();
    // The reward may be coins or gems, so only their sum is sure to grow.
    EXPECT_GT(GetCoin() + GetGem(), before);
    EXPECT_EQ(game.Text("txtsCoin"), std::to_string(GetCoin()));
  }
  EXPECT_FALSE(game.Wait(10).IsShown("AdsButton"));
  // This skip still ends on the same day; the next 60 cross into the following one, which sets the
  // count back to 0.
  EXPECT_FALSE(game.Skip(11 * 60).IsShown("AdsButton"));
  EXPECT_TRUE(game.Skip(60).IsShown("AdsButton"));
  EXPECT_EQ(Prefs::GetInt("CountWatchAdsMap"), 0);
}

TEST(MapVideos, OfflineTheyOnlySaySo) {
  OnMap game{Regular(), {.offline = true}};
  game.Tap("AdsButton").Until("UINoInternetHandle");
  EXPECT_EQ(Prefs::GetInt("CountWatchAdsMap"), 0);
}

TEST(WatchAd, CountsDownOnlyOnTheDayOfTheLimit) {
  // From 22:30:10, a count of 01:28 and some seconds runs to about 23:59. The second time is less
  // than 24 hours old and still renews the videos, so the calendar day decides, not the hours
  // passed. A time that can't be read renews them too.
  for (const auto& [stored, text] : {std::pair{"2030/01/10 11:00:00", "01:28:"},
                                     {"2030/01/09 23:00:00", "Watch"},
                                     {"2029/12/31 11:00:00", "Watch"},
                                     {"10 January", "Watch"}}) {
    SCOPED_TRACE(stored);
    Game game{Save{}.Pref("WatchAds1", stored).Pref("CountWatchAdsMap", 5),
              {.now = "2030/01/10 22:30:10", .scene = kSandboxScene}};
    game.Open("Map/WatchAd");
    // The view compares the characters; two plain pointers would compare addresses.
    const bool renewed = text == std::string_view{"Watch"};
    EXPECT_TRUE(game.Text("btnWatch").starts_with(text));
    EXPECT_EQ(game.Get("btnWatch").IsTappable(), renewed);
    EXPECT_EQ(Prefs::GetInt("CountWatchAdsMap"), renewed ? 0 : 5);
  }
}

TEST(FreeCoins, PayOnceAndAreOfferedAgainAfterTheirWait) {
  OnMap game{Regular()};
  const int before = GetCoin();
  game.Tap("btnCoins").Wait(1).Tap("btnWatchAds");
  game.WatchVideo();
  game.TakeReward();
  EXPECT_EQ(GetCoin(), before + 100);
  EXPECT_FALSE(game.IsShown("freeCoins"));

  game.SetBackground(true);
  // The wait passes while the game is in the background, so the offer has to be back almost as
  // soon as the game returns.
  game.Skip(31).SetBackground(false).Wait(0.1f);
  EXPECT_TRUE(game.IsShown("freeCoins"));
}

TEST(IAPAds, CountsItsRewardsAndKeepsTheTimeOfTheFirst) {
  // One reward is already counted, with its time, so this video is the second and must not
  // overwrite that time.
  OnMap game{Holding(5, 0).Pref("Num_IAPAds", 1).Pref("DAY_IAPADS_1", "2030/01/01 09:00:00")};
  game.Open("Prefabs/IAPAds");
  game.Tap("ButtonAds");
  game.WatchVideo();
  EXPECT_EQ(GetGem(), 2);
  EXPECT_EQ(Prefs::GetInt("Num_IAPAds"), 2);
  EXPECT_EQ(Prefs::GetString("DAY_IAPADS_1"), "2030/01/01 09:00:00");
}

TEST(VideoOffers, ClosedOnTheMapTheyLetAnAwardReachedMeanwhileBeAnnounced) {
  for (const char* offer : {"Prefabs/IAPAds", "Prefabs/CustomerAds"}) {
    SCOPED_TRACE(offer);
    OnMap game{Regular()};
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    game.Open(offer);
    game.Wait(1);
    Prefs::DeleteKey("ShowAchievementNum3");
    DataManager::GetInstance().GetDataAchievement().AddScoreAchiment(3, 50);  // Full House I.
    // The award is reached while the offer is open, so its notice is held back until the offer
    // closes.
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("achievementNotice"));
    game.Tap("btnClose").Wait(1);
    EXPECT_TRUE(game.IsShown("achievementNotice"));
  }
}

TEST(PopupWatchVideo, AFinishedVideoDoublesTheOfferWhichThenClaimsItself) {
  OnMap game{Regular()};
  GameSetting::rewardAdsCoin[4] = 40;
  const int before = GetCoin();
  game.Open("Prefabs/PopupRewardVideo");
  game.Tap("btnDoubleReward").Until("AdClip").Wait(1).Tap("btnCloseAd").Wait(1);
  // A video closed early leaves the offer as it was, so the button can be tapped again.
  EXPECT_FALSE(Prefs::HasKey("RewardVideoRandom"));

  game.Tap("btnDoubleReward");
  EXPECT_FALSE(game.WatchVideo().IsShown("btnDoubleReward"));
  // Nothing is tapped here: the doubled offer, 2 x 40 = 80 coins, has to claim itself within this
  // wait.
  game.Wait(13);
  EXPECT_EQ(game.Text("txtsCoin"), std::to_string(before + 80));
  EXPECT_EQ(Prefs::GetInt("CountWatchAdsMap"), 1);
}

}  // namespace
}  // namespace game
