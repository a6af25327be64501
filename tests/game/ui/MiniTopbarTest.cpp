/*
 * Checks the small top bar against the saved currency, and then the views that show and pay
 * rewards. Most tests write hearts, gems or a refill time into the save, bring the bar up and read
 * its labels after some game time. The refill clock is stored as the moment the current wait
 * began, so the tests move that moment instead of waiting. IDWorldMap is shared static state, so
 * it is set before anything that depends on the world.
 */
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardPopup.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

// The 0.7 seconds let the bar appear, and they also count on its clocks: an expected time is one
// second below the round figure, such as 29:49 where 29:50 was left at the start.
void ShowAll(Game& game) {
  GameSetting::IDWorldMap = 1;
  UIController::InitMiniTopbar(true, true, true, true);
  game.Wait(0.7f);
}

// Writes the start of the wait after the hearts, so that it is the value that stands. A negative
// secondsAgo puts the start in the future.
void MissHeartsSince(int hearts, int secondsAgo) {
  GameConstan::SetHeart(hearts);
  Currency().TimeHeart = WallClock::UtcNow().AddSeconds(-secondsAgo).ToString();
}

TEST(MiniTopbar, CreditsTheHeartsThatCameBack) {
  const struct {
    int hearts, secondsAgo, expected;
    // A heart takes 30 minutes. After 2000 seconds one has come and 200 count towards the next,
    // which leaves 1600, or 26:40 less the moment spent showing. After 3600 two have come, which
    // makes 5, the most there can be; a far longer absence gives no more.
    std::string_view clock;
  } cases[] = {{3, 10, 3, "29:49"},
               {3, 2000, 4, "26:39"},
               {3, 3600, 5, "Full"},
               {0, 400'000'000, 5, "Full"},
               // The clock was set back: the wait starts again, and nothing comes at once.
               {1, -60, 1, "29:59"},
               {0, -10'000'000, 0, "29:59"}};
  for (const auto& [hearts, secondsAgo, expected, clock] : cases) {
    SCOPED_TRACE(secondsAgo);
    Game game = Game::Sandbox();
    MissHeartsSince(hearts, secondsAgo);
    ShowAll(game);
    EXPECT_EQ(GameConstan::GetHeart(), expected);
    EXPECT_EQ(game.Text("txtHeart"), std::to_string(expected));
    EXPECT_EQ(game.Text("txtTimeHeart"), clock);
    // The start of the wait is kept only while a heart is missing; with all of them back it must
    // be empty.
    EXPECT_EQ(Currency().TimeHeart.empty(), clock == "Full");
    if (secondsAgo < 0) {
      // A start that lies in the future is replaced by the present, so that the wait begins
      // afresh.
      EXPECT_EQ(Currency().TimeHeart.Get(), WallClock::UtcNow().ToString());
    }
  }
}

TEST(MiniTopbar, HeartsAndInfiniteHeartsRunOnAcrossARestart) {
  const Files::TemporaryFolder folder;
  // Both games use this folder. The first is closed by its own scope before the second opens, so
  // the second can know the hearts only from what was saved.
  Game::Options options{.launch = {.dataFolder = folder.Path()}, .scene = kSandboxScene};
  {
    Game game{{}, options};
    MissHeartsSince(1, 0);
    GameConstan::AddInfinityHeart(120);
    ShowAll(game);
    EXPECT_EQ(game.Text("txtTimeHeart"), "119:59");
    EXPECT_FALSE(game.IsShown("txtHeart"));
  }
  // Ten seconds before the 120 minutes end, as the 00:09 below shows. The refill clock has then
  // run for nearly four waits of 30 minutes, enough to bring the one heart to 5.
  options.now = "2030/01/10 13:59:50";
  Game game{{}, options};
  ShowAll(game);
  EXPECT_EQ(game.Text("txtTimeHeart"), "00:09");
  // The countdown must reach its end even while the game is paused.
  Time::SetScale(0);
  game.Wait(10);
  EXPECT_FALSE(game.IsShown("infinityHeart"));
  EXPECT_EQ(game.Text("txtHeart"), "5");
}

// A save taken from another device can bring a refill clock with it while every heart here is in
// place; endless hearts must not keep it, or this device differs for good from one that cleared it.
TEST(MiniTopbar, EndlessHeartsClearARefillClockLeftOverWithEveryHeartInPlace) {
  Game game = Game::Sandbox();
  MissHeartsSince(5, 10);
  GameConstan::AddInfinityHeart(5);
  ShowAll(game);
  EXPECT_TRUE(game.IsShown("infinityHeart"));
  EXPECT_EQ(Currency().TimeHeart.Get(), "");
  EXPECT_EQ(GameConstan::GetHeart(), 5);
}

TEST(MiniTopbar, RequestsNest) {
  Game game = Game::Sandbox();
  GameSetting::IDWorldMap = 1;
  UIController::InitMiniTopbar(true, true, false, false);
  // The latest request decides alone and is not merged with the one below: the coins asked for
  // first disappear. Each onHide takes one request off, so the first brings the coins back and the
  // second, with none left, sends the bar off the screen.
  UIController::InitMiniTopbar(false, true, false, true);
  EXPECT_FALSE(game.Wait(1).IsShown("objCoin"));
  MiniTopbar::Instance->onHide(true);
  EXPECT_TRUE(game.Wait(1).IsShown("objCoin"));
  EXPECT_FALSE(game.IsShown("objHeart"));
  MiniTopbar::Instance->onHide(true);
  game.Wait(1);
  EXPECT_GT(MiniTopbar::Instance->GetNode().position.y, 400);
}

TEST(MiniTopbar, HoldsARewardBackUntilItLands) {
  Game game = Game::Sandbox();
  GameConstan::SetHeart(2);
  ShowAll(game);
  const int gems = GameConstan::GetGem();
  GameConstan::AddGem("", "", "", 40, false);
  GameConstan::AddHeart(1);
  // Sets the shown numbers back to those before the reward while the save already has the new
  // ones. The bar must keep them until the next AddGem, which brings both gems and hearts up to
  // date: 40 + 2 gems and the third heart.
  MiniTopbar::Instance->SetCurrentCoinGemBoost(0, gems, 0, 2);
  EXPECT_EQ(game.Wait(2).Text("txtGem"), std::to_string(gems));
  EXPECT_EQ(game.Text("txtHeart"), "2");
  GameConstan::AddGem("", "", "", 2);
  EXPECT_EQ(game.Wait(1).Text("txtGem"), std::to_string(gems + 42));
  EXPECT_EQ(game.Text("txtHeart"), "3");
}

TEST(RewardViews, EveryKindHasAPictureAndItsOwnWayOfCounting) {
  using enum REWARD_TYPE;
  Game game = Game::Sandbox();
  auto& view = game.Open("Prefabs/ItemRewardIAP2020").Require<ItemRewardPopup>();
  // Walks the enum by value, so it relies on the kinds being numbered without gaps and on this one
  // being the last; a kind added after it would not be tested.
  for (int type = 0; type <= static_cast<int>(Emoji_puppy_3); ++type) {
    view.Show({static_cast<REWARD_TYPE>(type), 1});
    EXPECT_TRUE(view.Icon->GetSprite()) << type;
  }
  const std::pair<REWARD_TYPE, std::string> cases[] = {
      {HeartIntiny, "90m"}, {Gems, "90"}, {DoubleCoins, "x90"}, {Coins, "90"}};
  GameSetting::IDWorldMap = 2;
  for (const auto& [type, text] : cases) {
    view.Show({type, 90});
    EXPECT_EQ(view.txtNumber->Text(), text);
  }
  // Relies on Coins being the last case above, as the view still shows its icon. The picture is
  // the second world's, set before the loop.
  EXPECT_EQ(view.Icon->GetSprite()->name, "ui/coin2");
}

TEST(RewardViews, TheUpgradeBoxPaysOnce) {
  Game game = Game::Sandbox();
  GameSetting::IDWorldMap = 1;
  const int coins = GameConstan::GetCoin();
  RunHandler(game.Open("Prefabs/UIRewardUpgrade"), "onShowReward");
  // The centre is noted before the first tap, so that the second lands on the same spot even if
  // the button has gone by then. Only one of the two may pay the 200 coins.
  const Vec2 button = game.Until("btnOK").Get("btnOK").rect.Centre();
  game.Tap(button).Tap(button);
  EXPECT_EQ(GameConstan::GetCoin(), coins + 200);
}

}  // namespace

}  // namespace game
