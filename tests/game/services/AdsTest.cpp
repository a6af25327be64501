/*
 * Drives rewarded videos and interstitials through AllAdsController, with HouseAds scripted to
 * fail or to reward late. The fixture passes the settings for one network before a test starts,
 * and each answer to a rewarded request is appended to a list, whose order tells which request
 * paid.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "game/services/ads/AllAdsController.h"
#include "platform/ads/HouseAds.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Each test runs on both networks.
class Ads : public testing::TestWithParam<const char*> {
 protected:
  // The members below are built before this body runs, so the game exists when the settings
  // arrive.
  Ads() {
    AllAdsController::CheckIDAdmob({{"idadmob", "1"}, {"mediation_type", GetParam()}});
    game.Wait(2);
  }

  void Request() {
    AllAdsController::ShowRewardedVideo([this](bool earned) { answers.push_back(earned); },
                                        "Free Coins");
  }

  Game game = Game::Sandbox();
  platform::HouseAds::Script& script = platform::HouseAds::TheScript();
  std::vector<bool> answers;
};

INSTANTIATE_TEST_SUITE_P(Networks, Ads, testing::Values("0", "1"));

TEST_P(Ads, OnlyAVideoWatchedToItsEndPaysAndTheGameIsSilentMeanwhile) {
  Request();
  // Four seconds in, the clip is still running, so closing it answers false. The second request
  // gets 5.5 seconds, enough to reach the end and pay.
  game.Until("AdClip").Wait(4);
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  game.Tap("btnCloseAd").Wait(1);
  Request();
  game.Until("AdClip").Wait(5.5f);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  EXPECT_FALSE(game.IsShown("LoadAds"));
}

TEST_P(Ads, ARewardThatComesAfterTheCloseDoesNotPayForTheNextVideo) {
  script.rewardAfterClose = true;
  Request();
  game.Wait(10);
  Request();
  game.Until("AdClip").Tap("btnCloseAd");
  // The late reward belongs to the first video, which was already answered with false. Credited to
  // the second, which is closed early, it would give false, true.
  EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_P(Ads, AFailedShowOrLoadPaysNothingAndLeavesTheGameAsItWas) {
  script = {.failToLoad = false, .failToShow = true};
  for (int request = 0; request < 3; ++request) {
    Request();
    game.Wait(12);
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_FALSE(game.IsShown("LoadAds") || game.IsShown("AdClip"));
    // The first round loads and then fails to show; the later two fail to load as well.
    script.failToLoad = true;
  }
  EXPECT_THAT(answers, testing::Not(testing::Contains(true)));
}

TEST_P(Ads, InterstitialsFindNoFillUnlessTheSettingIsOn) {
  AllAdsController::ShowInterstitial("GameWin");
  EXPECT_FALSE(game.WaitFor([&] { return game.IsShown("AdClip"); }, 6));
  Settings::Override("Interstitials", "on");
  game.Wait(31);
  AllAdsController::ShowInterstitial("GameWin");
  game.Until("AdClip", 6);
}

TEST(AdSettings, AreCopiedOncePerStampAndAnUnknownNetworkTurnsAdsOff) {
  Game game = Game::Sandbox();
  AllAdsController::CheckIDAdmob(
      {{"idadmob", "a"}, {"android_reward", "old"}, {"mediation_type", "x"}});
  // The stamp "a" is known by now, so this whole set is skipped: the reward id stays "old", and
  // the type stays at the 1 that "x" led to. The new stamp "b" below does get its 7 through, and
  // the request is then refused without a callback.
  AllAdsController::CheckIDAdmob(
      {{"idadmob", "a"}, {"android_reward", "new"}, {"mediation_type", "0"}});
  EXPECT_EQ(Prefs::GetString("id_reward"), "old");
  EXPECT_EQ(AllAdsController::Instance()->MediationType, 1);
  AllAdsController::CheckIDAdmob({{"idadmob", "b"}, {"mediation_type", "7"}});
  EXPECT_FALSE(AllAdsController::ShowRewardedVideo([](bool) { FAIL(); }, "Free Coins"));
}

}  // namespace
}  // namespace game
