#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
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
