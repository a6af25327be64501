#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/maphub/TopBarMap.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using GameConstan::GetGem;
using GameConstan::GetHeart;

/// The compact bar has a label of the same name.
std::string ShownHearts() { return TopBarMap::Instance->txtsHeart->Text(); }

TEST(MapHearts, ComeBackEveryHalfHourAcrossARestart) {
  const Files::TemporaryFolder data;
  Game::Options options{.launch = {.dataFolder = data.Path()}};
  {
    OnMap game{Holding(0, 0), options};
    game.Skip(29);
    EXPECT_EQ(ShownHearts(), "0");
  }
  options.now = "2030/01/10 13:10:00";
  OnMap game{{}, options};
  EXPECT_EQ(ShownHearts(), "2");
  game.Skip(21);
  EXPECT_EQ(GetHeart(), 3);
  game.Skip(600);
  EXPECT_EQ(GetHeart(), 5);
  EXPECT_EQ(game.Text("txtTimeHeart"), "Full");
  EXPECT_FALSE(game.Tap("btnHeart").IsShown("PopupHeart"));
}

TEST(MapHearts, AClockSetBackWaitsAWholeHalfHourAgain) {
  OnMap game{Holding(1, 0)};
  game.Skip(10);
  game.Skip(-121 * 24 * 60);
  EXPECT_EQ(ShownHearts(), "1");
  EXPECT_THAT(game.Text("txtTimeHeart"), testing::StartsWith("29:"));
  game.Skip(29);
  EXPECT_EQ(GetHeart(), 1);
  game.Skip(1);
  EXPECT_EQ(GetHeart(), 2);
}

/// The seconds that the map's heart bar counts down, or -1 when it counts none.
int CountedDown(OnMap& game) {
  int minutes = 0, seconds = 0;
  if (std::sscanf(game.Text("txtTimeHeart").c_str(), "%d:%d", &minutes, &seconds) != 2) return -1;
  return minutes * 60 + seconds;
}

// A clock set back takes nothing of a period she paid for, nor gives more of it: what was left
// when it went back counts down from there, across a restart at a time before the purchase too.
TEST(MapHearts, AClockSetBackKeepsWhatWasLeftOfBoughtInfiniteHearts) {
  const Files::TemporaryFolder data;
  Game::Options options{.launch = {.dataFolder = data.Path()}};
  int left = 0;
  {
    OnMap game{Regular(), options};
    game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
    game.Tap("btnGems").Until("tabGem").Wait(1);
    game.Tap("gemPack3/btnBuy").Until("TestStoreSheet/sheet/btnBuy").Wait(0.5f);
    game.Tap("TestStoreSheet/sheet/btnBuy").Until("btnTaptocontinue", 8).Wait(1);
    game.Tap("btnTaptocontinue").Wait(2).Tap("btnClose").Wait(2);
    const int bought = CountedDown(game);
    ASSERT_THAT(bought, testing::AllOf(testing::Gt(29 * 60), testing::Le(30 * 60)));

    WallClock::Advance(-60);
    game.Wait(1);
    EXPECT_NEAR(CountedDown(game), bought - 1, 1);
    game.Wait(10);
    EXPECT_NEAR(CountedDown(game), bought - 11, 1);
    left = CountedDown(game);
  }
  // Started again at 11:59, before she bought them: the minutes are still hers.
  options.now = "2030/01/10 11:59:00";
  OnMap game{{}, options};
  const int shown = CountedDown(game);
  EXPECT_THAT(shown, testing::AllOf(testing::Le(left + 5), testing::Gt(left - 10)));
  game.Wait(10);
  EXPECT_NEAR(CountedDown(game), shown - 10, 1);
  // And they end when what was left has gone by.
  game.Pass((shown - 20) / 60.0);
  EXPECT_GT(CountedDown(game), 0);
  game.Pass(1);
  EXPECT_EQ(CountedDown(game), -1);
  EXPECT_FALSE(GameSetting::CheckImmortalHeart());
}

void StartInfiniteHearts(int minutes) {
  OnMap::Currency().InfiniteHearts = "";
  GameConstan::AddInfinityHeart(minutes);
}

// A bought period can last for months, and a count of its minutes would outgrow the label.
TEST(MapHearts, InfiniteHeartsOfMoreThanADayReadInDaysAndHoursInEveryLanguage) {
  const struct {
    int minutes;
    std::string_view shown;
  } cases[] = {{120, "119:5"},       {24 * 60, "1439:5"},         {24 * 60 + 2, "01d 00h"},
               {100'000, "69d 10h"}, {100 * 24 * 60 + 2, "100d"}, {1000 * 24 * 60 - 2, "999d"}};
  OnMap game{Regular()};
  UIController::InitMiniTopbar(true, true, false, true);
  for (const auto& [minutes, shown] : cases) {
    StartInfiniteHearts(minutes);
    game.Wait(0.5f);
    EXPECT_THAT(TopBarMap::Instance->txtsTimeHeart->Text(), testing::StartsWith(shown));
    EXPECT_THAT(game.Text("MiniTopbar/objHeart/hearts/txtTimeHeart"), testing::StartsWith(shown));
  }
  // The longest of each form, in every language.
  for (const int minutes : {24 * 60, 100 * 24 * 60 - 2, 1000 * 24 * 60 - 2}) {
    StartInfiniteHearts(minutes);
    for (const Language& language : Localisation::Languages()) {
      SCOPED_TRACE(fmt::format("{} minutes in {}", minutes, language.name));
      game.ChooseLanguage(language.name).Wait(0.5f);
      EXPECT_THAT(game.Text("txtTimeHeart"), testing::Not(testing::HasSubstr("[")));
      EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
    }
  }
}

TEST(PopupHeart, SellsOneHeartAndThenRefusesForLackOfGems) {
  OnMap game{Holding(0, 15)};
  game.Tap("btnHeart").Wait(1).Tap("btnBuy").Wait(1);
  EXPECT_EQ(ShownHearts(), "1");
  EXPECT_EQ(game.Text("txtsGem"), "3");

  game.Tap("btnHeart").Wait(1).Tap("btnBuy").Wait(0.5f);
  EXPECT_TRUE(game.IsShown("PopupHeart"));
  EXPECT_EQ(GetHeart(), 1);
  EXPECT_EQ(GetGem(), 3);
}

TEST(PopupHeart, AHeartThatComesBackByItselfEndsTheSale) {
  OnMap game{Holding(4, 15)};
  game.Tap("btnHeart").Wait(1);
  game.Skip(30).Wait(1);
  EXPECT_FALSE(game.IsShown("btnBuy"));
  EXPECT_FALSE(game.IsShown("btnWatchAds"));
  game.Tap("btnOk").Wait(1);
  EXPECT_TRUE(game.Get("btnMenu").IsTappable());
}

TEST(PopupHeart, OnlyAFinishedVideoPaysAndTheNextWaitsUntilNewYear) {
  OnMap game{Holding(0, 0).Pref("TimeLogin_1", "2030/12/31 08:00:00"),
             {.now = "2030/12/31 23:56:00"}};
  game.Tap("btnHeart").Wait(1).Tap("btnWatchAds").Until("AdClip").Wait(1).Tap("btnCloseAd").Wait(1);
  EXPECT_EQ(GetHeart(), 0);

  game.Tap("btnWatchAds");
  game.WatchVideo();
  game.TakeReward();
  EXPECT_EQ(ShownHearts(), "1");
  EXPECT_FALSE(game.Tap("btnHeart").Wait(2).IsShown("btnWatchAds"));
  EXPECT_TRUE(game.Skip(4).IsShown("btnWatchAds"));
}

}  // namespace
}  // namespace game
