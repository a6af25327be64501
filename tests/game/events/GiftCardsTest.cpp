/*
 * Checks the daily and weekly gift cards on the shop's boost tab: their countdown texts, the level
 * that brings them, and the two ways to open one. `OnGiftCards` seeds a player without gems and
 * opens the tab, and a period already running can be given as the time the weekly gift was taken.
 * A video starts a card's period, while gems open the gift within it and leave the period alone.
 */
#include "engine/text/Localisation.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/DailyWeeklGift.h"
#include "game/rewards/BoxReward2020.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using namespace PlayerPrefKey;

/// A player at that level of the first world, shown the cards before, on the shop's boost tab.
struct OnGiftCards : OnMap {
  explicit OnGiftCards(int level, const char* weeklyTakenAt = nullptr)
      : OnMap{Regular(level).With([] {
          // With the lesson marked as seen, the cards can be tapped at once.
          GameSetting::SetTutorial(TUTORIAL_DAILY_GIFT);
          Currency().Gems = 0;
        })} {
    // Set before the tab opens, so the card finds its period when it first appears.
    if (weeklyTakenAt) Prefs::SetString(WATCH_WEEKLY_GIFT, weeklyTakenAt);
    Tap("btnBarBoost").Until("ShopController").Wait(1);
  }
  // Both price and payment go by the table's first row, so a change of price needs no change here.
  int Price() const { return ConnectDB::tableDailyGift.at(1).GemBuy; }
};

TEST(GiftCards, CountDownInTheLargerUnitFromItsBoundaryOn) {
  using enum TypeGift;
  struct Case {
    TypeGift type;
    double minutes;
    const char* shown;
  };
  // The daily card stays in hours even at a full day, "24h 00m", while the weekly one turns to
  // days at that same point, "01d 00h".
  for (const auto& [type, minutes, shown] : {Case{Daily, 60, "01h 00m"},
                                             {Daily, 59.9, "59m"},
                                             {Daily, 24 * 60, "24h 00m"},
                                             {Daily, 23 * 60 + 59, "23h 59m"},
                                             {Weekly, 24 * 60, "01d 00h"},
                                             {Weekly, 24 * 60 - 1, "23h 59m"},
                                             {Weekly, 7 * 24 * 60, "07d 00h"},
                                             {Weekly, 90, "01h 30m"}}) {
    EXPECT_EQ(DailyWeeklGift::CountdownText(type, TimeSpan::FromMinutes(minutes)), shown)
        << minutes;
  }
}

TEST(GiftCards, CountDownInTheUnitsOfThePlayersLanguage) {
  using enum TypeGift;
  // Taken 23 hours before the game's noon, so a little less than six days and one hour of the week
  // is left.
  OnGiftCards game{25, "2030/01/09 13:00:00"};
  Localisation::SetLanguage("Japanese");
  game.Wait(61);  // The card's next tick.
  EXPECT_EQ(DailyWeeklGift::CountdownText(Weekly, TimeSpan::FromMinutes(24 * 60 + 90)),
            "01日01時間");
  EXPECT_EQ(DailyWeeklGift::CountdownText(Daily, TimeSpan::FromMinutes(90)), "01時間30分");
  EXPECT_EQ(DailyWeeklGift::CountdownText(Daily, TimeSpan::FromMinutes(5)), "05分");
  EXPECT_THAT(game.Text("WeeklyGift/Content"), testing::HasSubstr("06日00時間"));
  // The language is shared state and would otherwise reach the tests that run after this one.
  Localisation::SetLanguage(Localisation::kFallbackLanguage);
}

TEST(GiftCards, WaitForLevelTwentyFiveOfTheFirstWorld) {
  // The temporary game ends with this statement, before the next one starts.
  EXPECT_FALSE(OnGiftCards{24}.IsShown("DailyGift"));
  OnGiftCards game{25};
  EXPECT_TRUE(game.IsShown("DailyGift"));
  EXPECT_TRUE(game.IsShown("WeeklyGift"));
  EXPECT_TRUE(game.IsShown("Notice"));
}

TEST(GiftCards, AVideoOpensTheDailyGiftOnceADayAndGemsOpenItInBetween) {
  OnGiftCards game{30};
  const int coins = GameConstan::GetCoin(), gems = GameConstan::GetGem();
  game.Tap("DailyGift/btnBuy");
  game.WatchVideo();
  ASSERT_TRUE(BoxReward2020::Instance);
  EXPECT_TRUE(Prefs::HasKey(WATCH_DAILY_GIFT));
  game.TakeReward();
  // Every row of the shipped table pays something that is counted.
  EXPECT_TRUE(GameConstan::GetCoin() > coins || GameConstan::GetGem() > gems ||
              OnMap::Currency().TotalBoost() > 0 || InfiniteHeartMinutes() > 0);
  EXPECT_THAT(game.Text("DailyGift/Content"), testing::HasSubstr("23h 59m"));

  // Paying with gems must leave this start time as it is, or each purchase would put off the next
  // free gift.
  const std::string period = Prefs::GetString(WATCH_DAILY_GIFT);
  OnMap::Currency().Gems = game.Price();
  game.Tap("DailyGift/btnBuy").Wait(1);
  ASSERT_TRUE(BoxReward2020::Instance);
  game.TakeReward();
  EXPECT_LE(GameConstan::GetGem(), 10);  // Paid, and perhaps a few won back.
  EXPECT_EQ(Prefs::GetString(WATCH_DAILY_GIFT), period);

  // Leaves less than an hour of the day, so the text has no "h" in it. The wait lets the card tick
  // after the jump.
  game.Skip(23 * 60 + 1).Wait(60);
  EXPECT_THAT(game.Text("DailyGift/Content"), testing::Not(testing::HasSubstr("h")));
  game.Skip(59).Wait(60);
  EXPECT_EQ(game.Text("DailyGift/Content"), Localisation::Translate("Weekly Gift/Open_now"));
  // The period's end removes the key, which makes the video available again.
  EXPECT_FALSE(Prefs::HasKey(WATCH_DAILY_GIFT));
}

TEST(GiftCards, OneGemShortAsksForThatGemAndGivesNothing) {
  OnGiftCards game{30, "2030/01/10 08:00:00"};
  // Four hours into the week, 6 days 20 hours remain less the seconds spent opening the shop,
  // which shows as 19 hours.
  EXPECT_THAT(game.Text("WeeklyGift/Content"), testing::HasSubstr("06d 19h"));
  OnMap::Currency().Gems = ConnectDB::tableWeeklyGift.at(1).GemBuy - 1;
  const int coins = GameConstan::GetCoin();
  game.Tap("WeeklyGift/btnBuy").Wait(1);
  EXPECT_FALSE(BoxReward2020::Instance);
  EXPECT_EQ(GameConstan::GetCoin(), coins);
  EXPECT_EQ(OnMap::Currency().Gems, ConnectDB::tableWeeklyGift.at(1).GemBuy - 1);
  if (UIController::kShopAI.Exists()) {
    EXPECT_TRUE(game.IsShown("ShopAI"));
  }
}

}  // namespace
}  // namespace game
