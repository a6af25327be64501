/*
 * Plays through a level's screens as a player would, from winning, losing and pausing to buying
 * boosts and continue offers, and also measures how the restaurant's picture fits windows of
 * several shapes. A test typically starts a level from a prepared Save, waits for play to begin,
 * forces an outcome or lets one come, then presses buttons by node name and compares balances,
 * flags and rectangles. The GameSetting globals are shared with the running game: values in a Save
 * lambda prepare the level, while those written after Begin change one already in play. A replay
 * replaces GameManage, so tests wait for the old instance to go before they judge the new run.
 */
#include "engine/render/Rasteriser.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/GameManage.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/level/hud/TopBar.h"
#include "game/level/result/ResultAds.h"
#include "game/level/result/WinOutcome.h"
#include "game/services/ads/AllAdsController.h"
#include "game/stations/restaurants/EdgeOrnament.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "tests/support/game/Game.h"

namespace game {

namespace {

using namespace GameSetting;

DataManager& Data() { return DataManager::GetInstance(); }
int Owned(int boost) { return Data().GetDataCurrency().GetBooster(BoostOfNumber(boost)); }

/// Owns that many of the boost, with every boost unlocked.
Save Owning(int boost, int count, int gems = 0) {
  // Captures by value, so the lambda does not depend on Owning's parameters still being alive when
  // it runs.
  return Save{}.With([=] {
    // Boost numbers start at 1. A tutorial value of 1 means already shown, so no boost's
    // introduction gets in the way of the buttons a test presses.
    for (int each = 1; each <= kBoostCount; ++each) {
      lvUnlockBoost[each] = 1;
      Data().SetTutorial(fmt::format("TUTORIAL_BOOST_{}", each), 1);
    }
    Data().GetDataCurrency().SetBooster(BoostOfNumber(boost), count);
    Data().GetDataCurrency().Gems = gems;
    // Drops the condition the campaign's stage may have. A test that wants one sets it in a With
    // chained after this Save, as SecondChance does, or once the level is running, as
    // SaysWhatCostTheStage does.
    Condition_Level = kConditionNone;
  });
}

// Hands back the same game so that calls chain, as in Lose(Begin(game)). Because it returns a
// value it can't use ASSERT_TRUE, which needs a void function: a level that does not start within
// 20 seconds is reported, and the test goes on.
Game& Begin(Game& game) {
  EXPECT_TRUE(game.WaitFor([] { return isStartGame; }, 20));
  game.Wait(0.5f);
  return game;
}

// Waits up to 90 seconds for the button, which is long enough for offers that come up only after
// guests have run out of patience. The pause before the tap lets an opening screen settle, and the
// one after it lets the tap take effect before the caller checks anything.
void Press(Game& game, std::string_view button) {
  game.Until(button, 90).Wait(0.6f).Tap(button).Wait(0.1f);
}

/// Until the scene has been loaded again and its play has begun.
void AwaitNewRun(Game& game) {
  // Holds the instance of the run that is ending; the Ref turns false once that object is gone.
  // Call this straight after the tap that restarts: if the new scene were already there, the Ref
  // would hold the new instance and the wait would fail.
  const Ref<GameManage> old = GameManage::Instance;
  ASSERT_TRUE(game.WaitFor([&] { return !old; }, 10));
  Begin(game);
}

// Forces the loss with TestButton(2); the win tests use TestButton(1). The lost screen draws its
// reason from the state at that moment, so a test sets the mode, condition and flags first.
void Lose(Game& game) {
  GameManage::Instance->TestButton(2);
  game.Until("GameLost");
}

// The dishes' 70 and the tips' 20 make the 90 that the screen shows, and the balance must grow by
// that same 90 once the map is reached. Gems start at 0 in the Save, so the 2 from Bonus3Star are
// the whole balance. Winning level 2 also records its stage and moves progress on to level 3.
TEST(WinScreen, PaysOnceSavesTheStageAndLeadsToTheMap) {
  Game game = Game::Level({1, 2, 1}, Owning(1, 0).With([] { Bonus3Star = 2; }));
  Begin(game);
  const int coins = GameConstan::GetCoin();
  Current_Coins = GOAL = 90;
  Coin_New_DW = 70;
  Coins_Tip = 20;
  GameManage::Instance->TestButton(1);
  game.Until("btnTaptpContinue").Wait(1);
  EXPECT_EQ(game.Text("coinRow"), "90");
  EXPECT_EQ(game.Text("gemRow"), "2");

  game.Tap("btnTaptpContinue");
  EXPECT_TRUE(game.WaitFor([] { return !GameManage::Instance; }, 10));
  EXPECT_EQ(GameConstan::GetCoin(), coins + 90);
  EXPECT_EQ(GameConstan::GetGem(), 2);
  EXPECT_EQ(Data().GetLevelStage(1, 2), 1);
  EXPECT_EQ(GameData::OnGetLevel(1), 3);
  EXPECT_EQ(Prefs::GetString("MAX_LEVEL"), "3-1");
}

// Calls SettleWin directly, without a screen, with the global Num_Levels as the loop variable so
// that each call settles that level. Ten levels won four times give 10 keys, one for each level,
// but 40 stars, one for each win.
TEST(WinScreen, EachLevelGivesOneKeyHoweverOftenItIsWon) {
  Game game = Game::Level({1, 1, 1});
  for (Num_Levels = 1; Num_Levels <= 10; ++Num_Levels) {
    for (int win = 0; win < 4; ++win) SettleWin();
  }
  EXPECT_EQ(Data().GetWorldMapKeys(1), 10);
  EXPECT_EQ(Data().GetDataCurrency().TotalStars.Get(), 40);
}

// The stored time of the last video is unreadable on purpose: the offer must still appear. The win
// brings 90 and the video adds the dishes' 70 again, so the balance rises by 160, not 180. Both
// sums have arrived before the player leaves the screen, and the offer is then withdrawn.
TEST(WinScreen, TheVideoPaysTheDishesAgainAndThenCoolsDown) {
  Game game = Game::Level({1, 2, 1}, Owning(1, 0).Pref("ADS_GAMEWIN_TIME_1", "garbled").With([] {
    GameData::OnSetLevelUnlock(1, 15);
    Type_Level = kGoalCoins;
  }));
  Begin(game);
  const int coins = GameConstan::GetCoin();
  GOAL = 90;
  Coin_New_DW = 70;
  GameManage::Instance->TestButton(1);
  game.Until("btnTaptpContinue");
  AllAdsController::CheckIDAdmob();
  game.Wait(3).Tap("btnAdsX2Coin").Until("AdClip").Wait(7);
  EXPECT_EQ(GameConstan::GetCoin(), coins + 160);
  EXPECT_FALSE(ResultAds::IsDoubleCoinOffered());
}

// Starts with boost 1 switched on and two of it owned, so the level itself spends one. Where the
// upgrade tutorial has not been shown, the button must be hidden and the round ends there. The
// other round goes through the upgrades to the map, where the flag must be off and one boost left.
TEST(WinScreen, LeadsToTheUpgradesOnceTheyHaveBeenShownAndFromThemToTheMap) {
  for (const bool taught : {false, true}) {
    Game game = Game::Level({1, 5, 1}, Owning(1, 2).With([=] {
      SetTutorial(PlayerPrefKey::TUTORIAL_UPGRADE, taught ? 1 : 0);
      isNofire = true;
    }));
    Begin(game);
    GameManage::Instance->TestButton(1);
    game.Until("btnTaptpContinue").Wait(1);
    EXPECT_EQ(game.IsShown("btnUpgrade"), taught);
    if (!taught) continue;

    game.Tap("btnUpgrade").Until("UIUpgrade").Wait(1).Tap("btnClose");
    // On the left the name is the variable; before the :: on the right only a type or namespace
    // can be meant, so it is the enum.
    EXPECT_TRUE(game.WaitFor([] { return GameSetting::STATUSGAME == STATUSGAME::SceneMap; }, 10));
    EXPECT_FALSE(isNofire) << "the next level would spend the boost again";
    EXPECT_EQ(Owned(1), 1);
  }
}

TEST(FullStar, RewardsARestaurantOnceWhetherClaimedOrNot) {
  Game game = Game::Level({1, 1, 1}, Owning(3, 0));
  // The popup is opened before the event goes out, so that it is there to receive the restaurant's
  // number.
  const auto open = [&](int restaurant) -> Node& {
    Node& popup = game.Open("Prefabs/FullStar");
    EventDispatcher::Dispatch(EventName::InitFullStar, restaurant);
    return popup;
  };
  Begin(game);
  // Destroyed without a press on its button, the popup must still have paid. The loop below then
  // opens restaurant 1 again, where the balance stays at one reward, and restaurant 2, where it
  // reaches two.
  open(1).Destroy();
  game.Wait(0.1f);
  // With a reward of 0, the comparisons of gems would hold even if nothing were paid.
  ASSERT_GT(GemFullStar, 0);
  EXPECT_EQ(GameConstan::GetGem(), GemFullStar);
  for (const int restaurant : {1, 2}) {
    open(restaurant).layer = Layer::Popups;
    Press(game, "btnTaptocontinue");
    EXPECT_EQ(GameConstan::GetGem(), restaurant * GemFullStar);
  }
  EXPECT_EQ(Owned(3), 2 * BoostFullStar);
}

TEST(LevelScreen, ChoosingABoostSpendsNothingUntilTheLevelStarts) {
  Game game = Game::Level({1, 5, 2}, Owning(3, 2));
  Begin(game).Open("Prefabs/LevelScreen").layer = Layer::Popups;
  EXPECT_EQ(game.Text("LevelScreen/ribbon"), "Level 5-2");
  // Two taps choose the boost and drop it again; the third, below, leaves it chosen. The count
  // must stay at 2 throughout, since only the start of the level spends one.
  game.Tap("btnBoost3").Tap("btnBoost3");
  EXPECT_FALSE(isDoubleCoin);
  game.Tap("btnBoost3");
  EXPECT_EQ(Owned(3), 2);
  // An impatient double tap must start one run: one boost gone and one play counted.
  game.TapTwice("btnPlay");
  AwaitNewRun(game);
  EXPECT_EQ(Owned(3), 1);
  EXPECT_EQ(Prefs::GetInt("CountPlayLevel"), 1);
}

// The save already has stage 3 of level 5 behind it, the very stage being played, so there is no
// further stage of that level to go on to. The one copy of boost 1, chosen on the lost screen,
// must be spent and in effect in the new run.
TEST(LoseScreen, TakesAHeartAndReplaysTheLastStageOfAFinishedLevel) {
  Game game = Game::Level({1, 5, 3}, Owning(1, 1).With([] { Data().SetLevelStage(1, 5, 3); }));
  const int hearts = GameConstan::GetHeart();
  Lose(Begin(game));
  Press(game, "btnBoost1");
  Press(game, "btnPlay");
  AwaitNewRun(game);
  EXPECT_EQ(GameConstan::GetHeart(), hearts - 1);
  EXPECT_TRUE(isNofire);
  EXPECT_EQ(Owned(1), 0);
}

// A broken rule is named only if the stage has that rule. The first case burns a dish without a
// condition, so the clock is blamed; the third burns one under kConditionNoBurn, and the dish is
// named although the level is timed. With the condition kept, as in the second, the mode decides
// between the clock and the last guest.
TEST(LoseScreen, SaysWhatCostTheStage) {
  struct Case {
    int mode, condition;
    bool& broken;
    std::string_view says;
  };
  // For the case in which no rule is broken: the loop sets each case's flag to true, and this one
  // is not read by the game.
  bool nothing = false;
  const Case cases[] = {
      {kModeTimed, kConditionNone, isItemFire, "The time ran out before the goal."},
      {0, kConditionNoBurn, nothing, "The last guest left before the goal."},
      {kModeTimed, kConditionNoBurn, isItemFire, "A dish burnt."},
      {0, kConditionNoTrash, isItemRecebin, "A dish went in the bin."},
      {0, kConditionNoLeave, isHungry, "A guest left hungry."},
  };
  for (const Case& each : cases) {
    Game game = Game::Level({1, 5, 1}, Owning(1, 0));
    Begin(game);
    Mode_Level = each.mode;
    Condition_Level = each.condition;
    each.broken = true;
    Lose(game);
    EXPECT_EQ(game.Text("txtWhy"), each.says) << each.condition;
  }
}

/// The broken heart, its sign and the note with the reason stand beside the card, not on it, and
/// inside the window.
void ExpectTheLostSideClear(const Game& game, Vec2 window) {
  // In pixels of the window. The left edge needs no check against it, as the parts must begin to
  // the right of the card.
  constexpr float kMargin = 8;
  const Rect card = game.Get("FitWidth/panel/card").rect;
  for (const char* part : {"lostHeart", "txtLostHeart", "lostSign", "lostNote", "txtWhy"}) {
    SCOPED_TRACE(part);
    const Rect shown = game.Get(part).rect;
    // A part that was not laid out could have an empty rectangle that passes the comparisons
    // below.
    EXPECT_FALSE(shown.IsEmpty());
    EXPECT_GE(shown.min.x, card.max.x);
    EXPECT_GE(shown.min.y, kMargin);
    EXPECT_LE(shown.max.x, window.x - kMargin);
    EXPECT_LE(shown.max.y, window.y - kMargin);
  }
}

/// The crying chef, in the world's units, as she stands now.
Rect ChefNow() {
  // The skeleton's bounds are in the node's own space and change with the pose, so they are taken
  // afresh on each call and carried into world units.
  const Node& chef = *Ref{Scenes::Find("AnimMC")};
  return chef.ToWorld().Bounds(Ref { chef.Get<Skeleton>() } -> Bounds());
}

/// She sobs in a loop, and stands clear of the card and inside the window all through it.
void ExpectTheChefClear(Game& game) {
  // World units on both sides, to match ChefNow, unlike the pixels that game.Get gives. The card
  // is measured once, so its layout must have settled before the call. Thirty steps of 0.1 seconds
  // then follow three seconds of the loop, and the first bad step ends the check.
  const Rect card = Ref { Scenes::Find("card") } -> WorldRect();
  const Rect shown = Ref { Scenes::Find("GameLose(Clone)") } -> WorldRect();
  for (int step = 0; step < 30; ++step, game.Wait(0.1f)) {
    const Rect chef = ChefNow();
    ASSERT_LE(chef.max.x, card.min.x) << step;
    ASSERT_GT(chef.min.x, shown.min.x) << step;
  }
}

TEST(LoseScreen, KeepsTheLostHeartAndItsSignClearOfTheWindowsEdges) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(window.x);
    Game game = Game::Level({1, 5, 1}, Owning(1, 0), window);
    Lose(Begin(game));
    game.Wait(2);
    ExpectTheLostSideClear(game, window);
    ExpectTheChefClear(game);
    // Beside a 4:3 window's narrow strip the note is the sign's width; wider windows give it room
    // for the reason on two lines.
    const float noteOverSign =
        game.Get("lostNote").rect.Size().x / game.Get("lostSign").rect.Size().x;
    // A 1024 by 768 window has a ratio of 1.33, so the note need only be wider than the sign; at
    // 2340 by 1080, a ratio of 2.17, it must be more than 1.8 times as wide.
    EXPECT_GT(noteOverSign, window.x / window.y > 1.5f ? 1.8f : 1.0f);
  }
}

// The window changes while the lost screen is open, so its sides must move from the layout of a
// wide window to that of a 4:3 one. Resize comes before FitAll, which fits the canvases to the new
// size.
TEST(LoseScreen, RefitsItsSidesWhenTheWindowNarrows) {
  Game game = Game::Level({1, 5, 1}, Owning(1, 0), {2340, 1080});
  Lose(Begin(game));
  game.Wait(2);
  constexpr Vec2 kNarrower{1024, 768};
  Screen::Resize(kNarrower);
  Canvas::FitAll();
  game.Wait(0.1f);
  ExpectTheLostSideClear(game, kNarrower);
  ExpectTheChefClear(game);
}

TEST(LoseScreen, FitsTheNoteToTheReasonInEveryLanguageAt4By3) {
  constexpr Vec2 kWindow{1024, 768};
  Game game = Game::Level({1, 5, 1}, Owning(1, 0), kWindow);
  Lose(Begin(game));  // The last guest left: the longest reason in nearly every language.
  game.Wait(2);
  // The language changes under the open screen, so the note must refit itself to each new text
  // without being opened again.
  for (const Language& language : Localisation::Languages()) {
    SCOPED_TRACE(language.name);
    Localisation::SetLanguage(language.name);
    game.Wait(0.1f);
    ExpectTheLostSideClear(game, kWindow);
  }
  // The language is set by a static call, not through this Game, so it is put back rather than
  // left at the last one in the list.
  Localisation::SetLanguage(Localisation::kFallbackLanguage);
}

// The loss takes the only heart, so btnPlay leads to an offer instead of a replay. With 0 gems
// btnBuyHeart opens the shop; given exactly the price, it buys the heart and starts the run. The
// heart must still be there afterwards: the replay does not use it up.
TEST(LoseScreen, SellsAHeartToAPlayerWhoHasNone) {
  Game game = Game::Level({1, 5, 1}, Owning(1, 0).With([] { GameConstan::SetHeart(1); }));
  Lose(Begin(game));
  Press(game, "btnPlay");
  Press(game, "btnBuyHeart");
  EXPECT_EQ(GameConstan::GetHeart(), 0);
  game.Until("ShopAI").Wait(1).Tap("btnClose").Wait(1);  // The packs for the missing gems.
  Data().GetDataCurrency().Gems = priceBuyHeart;
  game.Wait(3).Tap("btnBuyHeart");
  AwaitNewRun(game);
  EXPECT_EQ(GameConstan::GetHeart(), 1);
  EXPECT_EQ(GameConstan::GetGem(), 0);
}

// Losing the only heart and pressing btnPlay brings up the warning. Its gem and heart balances
// must keep clear of the top bar and of the warning's ribbon, and may not slip above the window's
// top edge.
TEST(LoseScreen, ShowsTheBalancesOfAHeartlessPlayerBetweenTheTopBarAndTheWarning) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(window.x);
    Game game = Game::Level({1, 5, 1}, Owning(1, 0).With([] { GameConstan::SetHeart(1); }), window);
    Lose(Begin(game));
    Press(game, "btnPlay");
    game.Until("btnBuyHeart").Wait(1);
    for (const char* pill : {"objGem", "objHeart"}) {
      SCOPED_TRACE(pill);
      const Rect shown = game.Get(pill).rect;
      EXPECT_FALSE(shown.Overlaps(game.Get("TopBar/FitWidth/imgBg").rect));
      EXPECT_FALSE(shown.Overlaps(game.Get("WarningReply(Clone)/FitWidth/panel/ribbon").rect));
      EXPECT_GT(shown.min.y, 0);
    }
  }
}

// Two copies are followed through: choosing the boost leaves 2, Continue makes it 1, and the first
// restart makes it 0 with the boost still on. The second restart has none to spend, so the count
// stays at 0 and the flag must be off. None of this costs a heart.
TEST(PauseScreen, ContinueSpendsABoostAndEachRestartOneMoreWhileTheyLast) {
  for (const auto& [boost, isOn] :
       {std::pair{1, &isNofire}, {3, &isDoubleCoin}, {6, &isUsingFaskcook}, {11, &useBoost11}}) {
    SCOPED_TRACE(boost);
    Game game = Game::Level({1, 5, 1}, Owning(boost, 2));
    const int hearts = GameConstan::GetHeart();
    Press(Begin(game), "ButtonPause");
    Press(game, fmt::format("btnBoost{}", boost));
    EXPECT_EQ(Owned(boost), 2);
    Press(game, "btnContinue");
    EXPECT_EQ(Owned(boost), 1);
    EXPECT_FALSE(isOnPause);
    for (const bool comesAlong : {true, false}) {
      Press(game, "ButtonPause");
      Press(game, "btnRestart");
      AwaitNewRun(game);
      EXPECT_EQ(Owned(boost), 0);
      EXPECT_EQ(*isOn, comesAlong);
    }
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
  }
}

TEST(PauseScreen, OnlyAConfirmedQuitCostsAHeart) {
  Game game = Game::Level({1, 5, 1}, Owning(3, 2));
  const int hearts = GameConstan::GetHeart();
  Begin(game);
  // Refusing the question returns to the pause with nothing paid. The boost chosen on the way is
  // never put to use, so both copies are still there at the end.
  for (const char* button : {"ButtonPause", "btnBoost3", "btnQuit", "btnNo"}) Press(game, button);
  EXPECT_TRUE(isOnPause);
  EXPECT_EQ(GameConstan::GetHeart(), hearts);
  for (const char* button : {"btnQuit", "btnYes"}) Press(game, button);
  // Minimised on the way out, the game may be closed there: the level is paid for already.
  game.SetBackground(true);
  // A level in play has a heart held while the game is in the background. Here the confirmed quit
  // has already paid, so one heart is missing and not two, and coming back must not return it.
  EXPECT_EQ(GameConstan::GetHeart(), hearts - 1);
  game.SetBackground(false);
  EXPECT_TRUE(game.WaitFor([] { return !GameManage::Instance; }, 10));
  EXPECT_EQ(GameConstan::GetHeart(), hearts - 1);
  EXPECT_EQ(Owned(3), 2);
}

// Without gems, btnBuy opens the shop and hands over nothing. A pack is three boosts at three
// times the single price, so gems for exactly that leave a balance of 0. The purchase must end on
// the pause screen with the level still paused.
TEST(BoostInfo, APackBoughtFromThePauseScreenLeadsBackToIt) {
  Game game = Game::Level({1, 5, 1}, Owning(6, 0));
  Begin(game);
  for (const char* button : {"ButtonPause", "btnBoost6", "btnBuy"}) Press(game, button);
  EXPECT_EQ(Owned(6), 0);
  game.Until("ShopAI").Wait(1).Tap("btnClose").Wait(1);  // The packs for the missing gems.
  Data().GetDataCurrency().Gems = 3 * PriceBoost[6];
  game.Wait(3).Tap("btnBuy").Until("PauseGameControll");
  EXPECT_EQ(Owned(6), 3);
  EXPECT_EQ(GameConstan::GetGem(), 0);
  EXPECT_TRUE(isOnPause);
}

// The bar's slots 0, 1 and 2 hold boosts 4, 5 and 10. A purchase adds three and uses one at once,
// so 2 remain while the gems for three are gone, and play goes on without a pause.
TEST(BoostInfo, ABarBoostIsUsedAsItIsBought) {
  for (const auto& [slot, boost] : {std::pair{0, 4}, {1, 5}, {2, 10}}) {
    SCOPED_TRACE(boost);
    Game game = Game::Level({1, 5, 1}, Owning(boost, 0, 500));
    Begin(game).Wait(10);
    // The slot gets a name of its own here so that Press can find it.
    BoostGameplay::Instance->LstItemBoost[slot]->GetNode().name = "slot";
    for (const char* button : {"slot", "btnBuy"}) Press(game, button);
    EXPECT_EQ(Owned(boost), 2);
    EXPECT_EQ(GameConstan::GetGem(), 500 - 3 * PriceBoost[boost]);
    EXPECT_FALSE(isOnPause);
  }
}

// Untimed levels offer boost 7 and timed ones boost 8. The goal of 1000 is out of reach, and two
// guests or two seconds bring the end quickly. The first offer takes the boost owned, the next one
// its price in gems, and closing the third loses the level. Only that last step costs a heart.
TEST(ContinueOffers, TakeABoostThenGemsAndGivingUpAHeart) {
  for (const auto& [mode, boost] : {std::pair{0, 7}, {kModeTimed, 8}}) {
    SCOPED_TRACE(boost);
    // The init-capture makes an ordinary copy of the structured binding, as some compilers refuse
    // to capture the binding itself.
    Game game = Game::Level({1, 5, 1}, Owning(boost, 1, 500).With([mode = mode] {
      Mode_Level = mode;
      CUS_NUM = 2;
      TIME_CUS = 3;
      GOAL = 1000;
    }));
    const int hearts = GameConstan::GetHeart();
    Press(game, "btnOK");
    EXPECT_EQ(Owned(boost), 0);
    EXPECT_FALSE(isOnPause);
    Press(game, "btnBuy1");
    EXPECT_EQ(GameConstan::GetGem(), 500 - PriceBoost[boost]);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
    game.Until("btnBuy1", 90);
    Press(game, "btnClose");
    game.Until("GameLost");
    EXPECT_EQ(GameConstan::GetHeart(), hearts - 1);
    EXPECT_EQ(Owned(boost), 0);
  }
}

// The things on the counter's ends fill the strips that only screens wider than 16:9 have. A
// sliver of one at the edge of a narrower window reads as a mistake.
TEST(RestaurantEdges, ShowTheOrnamentsAtTheCountersEndsWholeOrNotAtAll) {
  constexpr StageId kFirstStages[] = {{1, 1, 1}, {1, 11, 1}, {1, 31, 1}, {1, 61, 1},
                                      {2, 1, 1}, {2, 31, 1}, {2, 61, 1}};
  // Between 16:9 and 19.5:9 too: a window with a title bar, a laptop, a 2:1 phone.
  constexpr Vec2 kWindows[] = {{1280, 720}, {1024, 768}, {1278, 698},
                               {1366, 768}, {1440, 720}, {2340, 1080}};
  for (const StageId stage : kFirstStages) {
    for (const Vec2 window : kWindows) {
      SCOPED_TRACE(fmt::format("{}-{} at {}x{}", stage.world, stage.level, window.x, window.y));
      Game game = Game::Level(stage, {}, window);
      game.Wait(3);
      int drawn = 0;
      for (const tools::Shown& shown : game.Tree()) {
        if (!shown.node->Get<EdgeOrnament>() || !shown.node->Get<Image>()->IsEnabled()) continue;
        ++drawn;
        // Half a pixel of tolerance on either side keeps rounding in the layout from counting as a
        // cut.
        EXPECT_GE(shown.rect.min.x, -0.5f);
        EXPECT_LE(shown.rect.max.x, window.x + 0.5f);
      }
      // The limit below is about 1.788, so 1280 by 720 and 1366 by 768, both near 1.778, must show
      // none. Shapes in between, such as 1440 by 720 at 2.0, have no fixed number: whatever they
      // draw need only be whole.
      if (window.x == 2340) {
        EXPECT_EQ(drawn, 2);
      } else if (window.x / window.y < 16.f / 9 + 0.01f) {
        EXPECT_EQ(drawn, 0);
      }
    }
  }
}

// A restaurant's picture runs on past every edge of the window, whatever its shape: a bare band at
// an edge, or the slim post at a counter's end cut by it, reads as a picture that stops short.
TEST(RestaurantBackdrops, ReachEveryEdgeOfTheWindowWithTheirEndPostsWholeOrOut) {
  constexpr StageId kFirstStages[] = {{1, 1, 1}, {1, 11, 1}, {1, 31, 1}, {1, 61, 1},
                                      {2, 1, 1}, {2, 31, 1}, {2, 61, 1}};
  // Where the posts stand, in a restaurant's own units from its middle.
  constexpr float kPostFrom = 734, kPostTo = 772;
  // Pure black counts as uncovered, so art that reaches the window's edge must not be pure black
  // there.
  const auto isBare = [](const Bitmap& shot, int x, int y) {
    const uint8_t* pixel = shot.At(x, y);
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
  };
  for (const StageId stage : kFirstStages) {
    for (const Vec2 window : kWindowShapes) {
      SCOPED_TRACE(fmt::format("{}-{} at {}x{}", stage.world, stage.level, window.x, window.y));
      Game game = Game::Level(stage, {}, window);
      game.Wait(3);
      const Bitmap shot = Rasterise(game.app.Draw());
      int bare = 0;
      // Walks the top and bottom rows, then the left and right columns. Corner pixels are counted
      // twice, which does not matter when the sum must be 0.
      for (int x = 0; x < shot.width; ++x)
        bare += isBare(shot, x, 0) + isBare(shot, x, shot.height - 1);
      for (int y = 0; y < shot.height; ++y)
        bare += isBare(shot, 0, y) + isBare(shot, shot.width - 1, y);
      EXPECT_EQ(bare, 0) << "pixels of the window's edges that nothing covers";

      int posts = 0;
      for (const tools::Shown& shown : game.Tree()) {
        const std::string sprite = shown.node->Get<Image>() ? shown.Inspect().sprite : "";
        if (!sprite.ends_with("/post") && !sprite.ends_with("/pillar")) continue;
        ++posts;
        // Takes the post's two sides from the restaurant's units through the world to the screen.
        // In a mirrored node the outer side lands left of the inner one, hence the min and max.
        const Affine toScreen = Camera::ToScreen() * shown.node->ToWorld();
        const float inner = (toScreen * Vec2{kPostFrom, 0}).x;
        const float outer = (toScreen * Vec2{kPostTo, 0}).x;
        const float from = std::min(inner, outer), to = std::max(inner, outer);
        // In a window 1024 wide, a post from 1010 to 1030 is neither out, which needs a start of
        // at least 1023.5, nor whole, which needs an end of at most 1024.5, and so fails.
        const bool out = to <= 0.5f || from >= window.x - 0.5f;
        const bool whole = from >= -0.5f && to <= window.x + 0.5f;
        EXPECT_TRUE(out || whole) << sprite << " from " << from << " to " << to << " pixels";
      }
      // The French terrace ends in curtains.
      const bool hasPosts = stage.world != 2 || stage.level != 1;
      // The count also proves that the loop found the posts: if their sprites had other names, it
      // would check nothing and still pass.
      EXPECT_EQ(posts, hasPosts ? 2 : 0);
    }
  }
}

// With none of boost 7 owned, the offer to pay in gems comes up first. One guest with three
// seconds of patience and a goal of 1000 bring it on soon.
TEST(ContinueOffers, ShowTheGemBalanceClearOfTheTopBarAndOfTheirRibbon) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(window.x);
    Game game = Game::Level({1, 5, 1}, Owning(7, 0, 50).With([] {
      CUS_NUM = 1;
      TIME_CUS = 3;
      GOAL = 1000;
    }),
                            window);
    game.Until("btnBuy1", 90).Wait(1);
    const Rect gems = game.Get("objGem").rect;
    EXPECT_FALSE(gems.Overlaps(game.Get("TopBar/FitWidth/imgBg").rect));
    EXPECT_FALSE(gems.Overlaps(game.Get("ribbon").rect));
    EXPECT_GT(gems.min.y, 0);
  }
}

TEST(ContinueOffers, AskAgainWhileSeasonPointsAreAtStake) {
  Game game = Game::Level({1, 5, 1}, Owning(7, 0).With([] {
    GameData::OnSetLevelUnlock(1, 15);
    DataManager::GetDataModel().dataSeasonPass.SSP_TIME_START = "2030/01/09 12:00:00";
    Mode_Level = 0;
    CUS_NUM = 1;
    TIME_CUS = 3;
  }));
  const int hearts = GameConstan::GetHeart();
  game.Until("NeedBuyCus", 90);
  // Three more guests bring her nearer, not always to the goal, however far she is from it.
  game.Wait(1);
  EXPECT_EQ(game.Text("NeedBuyCus/txtContent"),
            "Invite 3 more guests and get closer to your goal!");
  // The offer's gems make way for the reminder's title, and come back with the offer.
  const auto gemsInView = [&] { return game.Get("objGem").rect.min.y > 0; };
  Press(game, "btnClose");
  game.Wait(1);
  EXPECT_FALSE(gemsInView());
  EXPECT_FALSE(game.Get("objGem").rect.Overlaps(game.Get("DontGiveUp/ribbon").rect));
  Press(game, "btnKeepPlay");
  game.Wait(1);
  EXPECT_TRUE(gemsInView());
  Press(game, "btnClose");
  // Closing the offer only brings up the reminder and is still free; closing the reminder gives up
  // the level and costs the heart. Both have a btnClose, so the last press names its parent.
  EXPECT_EQ(GameConstan::GetHeart(), hearts);
  Press(game, "DontGiveUp/btnClose");
  EXPECT_FALSE(game.IsShown("NeedBuyCus"));
  EXPECT_EQ(GameConstan::GetHeart(), hearts - 1);
}

// The second world pays in shell coins, and its double-coins boost doubles those.
TEST(WorldMoney, TheDoubleCoinsBoostShowsTheCoinsOfTheWorldItIsUsedIn) {
  for (const auto& [world, picture] : {std::pair{1, "ui/boost3"}, {2, "ui/boost3-2"}}) {
    SCOPED_TRACE(world);
    Game game = Game::Level({world, 5, 1});
    game.Wait(1);
    // In use, as the level shows it on its top bar.
    ASSERT_TRUE(TopBar::instance);
    Node* badge = TopBar::instance->GetNode().Find("x2Coin");
    ASSERT_TRUE(badge);
    // Switched on by hand, as only the picture matters here and no boost needs to be spent.
    badge->SetActive(true);
    game.Wait(0.1f);
    EXPECT_EQ(badge->Find("face")->Children().front()->Require<Image>().GetSprite()->name, picture);
    EXPECT_EQ(ResoureMapHandle::sprBoost(3)->name, picture);
    // A boost that has nothing to do with coins keeps the same picture in both worlds.
    EXPECT_EQ(ResoureMapHandle::sprBoost(4)->name, "ui/boost4");
  }
}

// Guests leave after three seconds, which breaks the stage's condition. The first time, btnOK
// spends one of two boosts and play goes on. The next time the level is lost without another
// offer, so the second boost is kept and a heart is taken.
TEST(SecondChance, ForgivesOnce) {
  Game game = Game::Level({1, 5, 1}, Owning(9, 2).With([] {
    Condition_Level = kConditionNoLeave;
    TIME_CUS = 3;
  }));
  const int hearts = GameConstan::GetHeart();
  Press(game, "btnOK");
  EXPECT_FALSE(isOnPause);
  game.Until("GameLost", 60);
  EXPECT_EQ(Owned(9), 1);
  EXPECT_EQ(GameConstan::GetHeart(), hearts - 1);
}

}  // namespace

}  // namespace game
