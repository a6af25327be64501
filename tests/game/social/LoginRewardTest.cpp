#include "game/social/friends/UIPopupLoginFB.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;

class LoginReward : public testing::Test {
 protected:
  LoginReward() {
    EXPECT_TRUE(game.WaitFor([] { return Login::SyncUserId() > 0; }, 30));
    game.Wait(1);
  }
  void SignIn(const std::string& name) {
    game.Until("txtNone");
    Scenes::Find("newName")->GetInChildren<InputField>()->SetText(name);
    game.Tap("btnCreate");
  }

  OnMap game{Regular()};
};

TEST_F(LoginReward,
       AGivenUpSignInLeavesTheButtonWorkingAndTheFirstLoginPaysOnceAndSendsItsProfile) {
  game.Tap("btnConnectFB").Until("UIPopupLoginFB").Wait(1);
  EXPECT_EQ(game.Text("slotGem/txtGem"), "x10");
  EXPECT_EQ(game.Text("slotHeart/txtHeart"), "x5 min");

  game.Tap("btnLogin").Until("AccountChooser").Tap("AccountChooser/btnClose").Wait(1);
  EXPECT_FALSE(GameSetting::isClickConnectFB);
  EXPECT_TRUE(game.IsShown("UIPopupLoginFB"));

  const int gems = GameConstan::GetGem();
  game.TapTwice("btnLogin");  // The second, while the first login runs, starts nothing.
  SignIn("Maya Brook");
  ASSERT_TRUE(game.WaitFor([] { return Prefs::GetString("RewardLoginFB") == "ok"; }, 30));
  EXPECT_EQ(GameConstan::GetGem(), gems + 10);
  EXPECT_TRUE(GameSetting::CheckImmortalHeart());
  game.Wait(UIPopupLoginFB::kRewardSeconds + 1);
  EXPECT_FALSE(game.IsShown("UIPopupLoginFB"));
  EXPECT_FALSE(GameSetting::isClickShowPopupFB);

  // Opened again, after the reward: a login pays nothing more.
  UIPopupLoginFB::RewardFB();
  EXPECT_EQ(GameConstan::GetGem(), gems + 10);

  // The network's name and picture went to the server as the player's profile, for the team.
  EXPECT_TRUE(game.WaitFor(
      [] { return DataManager::GetInstance().GetDataSocial().changeProfile.Get() == 1; }, 30));
  EXPECT_EQ(Login::SyncFullName.Get(), "Maya Brook");
}

// The login goes to the game's own server, so neither the offer nor the sheet that follows it
// may send the player off to another company's network.
TEST_F(LoginReward, TheConnectPopupAndItsSheetNameTheGamesOwnNetworkInEveryLanguage) {
  for (const Language& language : Localisation::Languages()) {
    SCOPED_TRACE(language.name);
    game.ChooseLanguage(language.name);
    game.Tap("btnConnectFB").Until("UIPopupLoginFB").Wait(1);
    game.Tap("btnLogin").Until("AccountChooser").Wait(0.5f);
    int named = 0;
    for (const tools::Shown& shown : game.Tree()) {
      const std::string text = shown.Inspect().text;
      EXPECT_THAT(text, testing::Not(testing::HasSubstr("Facebook")));
      // German joins the name into its words: "Mellowbrook-Pals-Konto".
      const auto has = [&text](std::string_view word) { return text.find(word) != text.npos; };
      if (has("Mellowbrook") && has("Pals")) ++named;
    }
    EXPECT_EQ(named, 2) << "the offer and the sheet's greeting";
    game.Tap("AccountChooser/btnClose").Wait(0.5f).Tap("btnClose").Wait(1);
    ASSERT_FALSE(game.IsShown("UIPopupLoginFB"));
  }
}

TEST_F(LoginReward, TheStagesCardOffersTheLoginOnceUntilItsPopupHasClosed) {
  game.Tap("Level8").Until("LevelScreen").Wait(1);
  const Rect button = game.Get("panel/btnConnectFB").rect;
  const Vec2 middle = (button.min + button.max) / 2.0f;
  game.Tap(middle).Tap(middle).Wait(1);
  EXPECT_FALSE(game.IsShown("LevelScreen"));
  EXPECT_EQ(Scenes::FindAll<UIPopupLoginFB>().size(), 1u);
  EXPECT_FALSE(ButtonMap::Instance->Showing()) << "the map's bars stay away under it";

  // While it is open nothing opens it again, not even the map's own button.
  UIMapHandle::Instance->ClickConnectFB();
  game.Wait(1);
  EXPECT_EQ(Scenes::FindAll<UIPopupLoginFB>().size(), 1u);

  game.Tap("btnClose").Wait(1);
  ASSERT_TRUE(game.IsShown("LevelScreen"));
  game.Tap("panel/btnConnectFB");
  EXPECT_TRUE(game.Until("UIPopupLoginFB").IsShown("UIPopupLoginFB"));
}

TEST(LoginFromTheStagesCard, ClosingTheLoginLeavesTheCardOpenAtEveryWindowShape) {
  for (const Vec2 size : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    OnMap game{Regular(), {.size = size}};
    game.Tap("Level8").Until("LevelScreen").Wait(1).Tap("panel/btnConnectFB");
    game.Until("UIPopupLoginFB").Wait(1);
    EXPECT_FALSE(game.IsShown("LevelScreen")) << "it steps aside for the login";
    game.Tap("BG/btnClose").Wait(1);
    EXPECT_FALSE(game.IsShown("UIPopupLoginFB"));
    ASSERT_TRUE(game.IsShown("LevelScreen"));
    EXPECT_FALSE(ButtonMap::Instance->Showing()) << "the map's bars stay away under the card";
    EXPECT_THAT(game.Text("panel/ribbon"), testing::HasSubstr("8"));
    // And the card works as before: its own close takes her back to the map.
    game.Tap("panel/btnClose").Wait(1);
    EXPECT_FALSE(game.IsShown("LevelScreen"));
    EXPECT_TRUE(ButtonMap::Instance->Showing());
  }
}

TEST_F(LoginReward, TheStagesCardStopsOfferingTheLoginOnceThePlayerHasConnected) {
  game.Tap("btnConnectFB").Until("UIPopupLoginFB").Wait(1).Tap("btnLogin");
  SignIn("Maya Brook");
  ASSERT_TRUE(game.WaitFor([] { return Prefs::GetString("RewardLoginFB") == "ok"; }, 30));
  game.Wait(UIPopupLoginFB::kRewardSeconds + 1);
  game.Tap("Level8").Until("LevelScreen").Wait(1);
  EXPECT_FALSE(game.IsShown("panel/btnConnectFB"));
}

TEST_F(LoginReward, TheSettingsOfferTheLoginOnlyUntilThePlayerHasSignedIn) {
  GameSetting::OpenLoginFb = 1;  // As a version file that opens the network's login says.
  UIController::InitSetting();
  game.Wait(1);
  ASSERT_TRUE(game.IsShown("btnLike"));
  game.Tap("btnLike").Until("UIPopupLoginFB").Wait(1).Tap("btnLogin");
  SignIn("Maya Brook");
  ASSERT_TRUE(game.WaitFor([] { return Prefs::GetString("RewardLoginFB") == "ok"; }, 30));
  const Node* settings = Scenes::Find("Setting(Clone)");
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->Find("btnLike")->IsActiveSelf());
}

TEST_F(LoginReward, TheMapsPanelTellsWhatTheFirstLoginBringsAndHidesElsewhere) {
  EXPECT_EQ(game.Text("PanelFB/txtGem"), "Log in for 10 gems!");
  EXPECT_EQ(game.Text("PanelFB/txtHeart"), "and 5 minutes of endless hearts!");

  // A screen over the map sends the side menu away, and the bubble, which reaches past its slide,
  // goes with it.
  game.Tap("btnMenu").Wait(0.5f).Tap("btnSetting").Until("SettingControler").Wait(1);
  EXPECT_FALSE(game.IsShown("PanelFB/content"));
  game.Tap("btnClose").Wait(1);
  EXPECT_TRUE(game.IsShown("PanelFB/content"));

  Game level = Game::Sandbox();
  level.Open("Map/SideMenu");
  EXPECT_FALSE(level.IsShown("PanelFB/content"));
}

}  // namespace
}  // namespace game
