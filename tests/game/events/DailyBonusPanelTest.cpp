#include "engine/storage/Prefs.h"
#include "game/core/setting/Services.h"
#include "game/events/DailyBonus.h"
#include "game/maphub/ButtonMap.h"
#include "game/ui/popup/Opening.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

TEST(DailyBonusPanel, TheSaleLabelIsTheRatioOfThePricesRoundedUpToFiveAndHiddenWithoutSense) {
  struct Case {
    float a, b;
    std::optional<int> shown;
  };
  for (const auto& [a, b, shown] : {Case{9.99f, 4.99f, 200},
                                    {9.99f, 8.99f, 115},
                                    {6, 5, 120},
                                    {4.99f, 4.99f, std::nullopt},
                                    {1.99f, 2.99f, std::nullopt},
                                    {9.99f, 0, std::nullopt}}) {
    EXPECT_EQ(DailyBonus::SaleLabel(a, b), shown) << a << " " << b;
  }
}

/// The panel as its gallery sample opens it: nothing in the game does.
Ref<Node> OpenPanel(OnMap& game) {
  const Ref<Node> panel = Opening{"Prefabs/DailyBonusPanel"}();
  game.Wait(0.5f);
  return panel;
}

/// The amount on the first day's card, which is the panel's day.
int FirstDayShows(const OnMap& game) {
  for (const tools::Shown& shown : game.Tree()) {
    if (shown.node->name == "LstTxtReward") return std::stoi(shown.Inspect().text);
  }
  return -1;
}

/// Each of its three ways to claim pays what the panel shows for its day, once a day.
TEST(DailyBonusPanel, EachClaimPaysTheShownAmountOnceADay) {
  struct Case {
    const char* how;
    bool saleBought;  ///< Then the doubling video stands in for the single claim.
    int times;
  };
  for (const auto& [how, saleBought, times] :
       {Case{"LstBtn", false, 1}, {"btnOK", false, 1}, {"_btnClaimX2", true, 2}}) {
    SCOPED_TRACE(how);
    OnMap game{Regular(12).With([saleBought] {
      if (saleBought) Prefs::SetString("BuyBundle1_Sale", "1");
    })};
    game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
    const int coins = GameConstan::GetCoin();
    for (int day = 0; day < 2; ++day) {
      Ref<Node> panel = OpenPanel(game);
      const int shown = FirstDayShows(game);
      ASSERT_GT(shown, 0);
      EXPECT_EQ(game.Text("coinNum"), std::to_string(shown));
      game.Tap(how).Wait(0.5f);
      if (times == 2) {
        game.WatchVideo();
        EXPECT_EQ(game.Text("coinNum"), std::to_string(2 * shown));
        game.Tap(how);
      }
      game.Wait(2.5f);
      EXPECT_EQ(GameConstan::GetCoin(), coins + (day + 1) * times * shown);
      EXPECT_FALSE(game.IsShown("LstBtn") || game.IsShown("btnOK") || game.IsShown("_btnClaimX2"));
      panel->Destroy();

      // Opened again the same day it has nothing to claim.
      panel = OpenPanel(game);
      EXPECT_FALSE(game.IsShown("LstBtn") || game.IsShown("DailyGroup"));
      EXPECT_TRUE(game.IsShown("LstToday"));
      panel->Destroy();
      game.Skip(24 * 60);
    }
    EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
  }
}

TEST(DailyBonusPanel, ANewPlayerIsShownNoAmountAndOfferedNoClaim) {
  OnMap game{Regular(3)};
  OpenPanel(game);
  EXPECT_EQ(FirstDayShows(game), 0);
  EXPECT_FALSE(game.IsShown("LstBtn") || game.IsShown("DailyGroup"));
}

TEST(DailyBonusPanel, TheSideMenusClaimHandlerClaimsTheOpenPanelsDay) {
  OnMap game{Regular(12)};
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  const int coins = GameConstan::GetCoin();
  OpenPanel(game);
  const int shown = FirstDayShows(game);
  ASSERT_GT(shown, 0);
  ASSERT_TRUE(ButtonMap::Instance);
  ASSERT_TRUE(RunHandler(ButtonMap::Instance->GetNode(), "ClickClaimDaylyBonus"));
  game.Wait(2.5f);
  EXPECT_EQ(GameConstan::GetCoin(), coins + shown);
  EXPECT_FALSE(game.IsShown("LstBtn"));
}

}  // namespace
}  // namespace game
