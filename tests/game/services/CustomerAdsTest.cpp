/*
 * Checks which reward the video offer picks, and that it pays only for a whole clip. The shares
 * are global settings, so each test clears them and gives a single one the full 100, which makes
 * the random pick certain.
 */
#include "game/services/videos/CustomerAds.h"

#include "game/core/setting/Ads.h"
#include "game/core/setting/Boosts.h"
#include "game/data/save/DataManager.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using namespace GameSetting;

void ClearShares() {
  Per_customerAds_coins = Per_customerAds_gem = 0;
  Per_customerAds_boost = {};
}

TEST(CustomerAds, OnlyAVideoWatchedToTheEndPays) {
  Game game = Game::Sandbox();
  ClearShares();
  Per_customerAds_gem = 100;
  Customerads_gems = 7;
  const auto gems = [] { return DataManager::GetInstance().GetDataCurrency().Gems.Get(); };
  const int before = gems();
  game.Open("Prefabs/CustomerAds");
  game.Wait(3);

  // Closed after a second, the video pays nothing and leaves the popup open for another try.
  game.Tap("ButtonAds").Until("AdClip").Wait(1).Tap("btnCloseAd").Wait(5);
  EXPECT_EQ(gems(), before);
  game.Tap("ButtonAds").Until("AdClip").Wait(6);
  EXPECT_EQ(gems(), before + 7);
  EXPECT_FALSE(game.IsShown("CustomerAds"));
  EXPECT_TRUE(game.IsShown("BoxReward2020"));
}

TEST(CustomerAds, GivesHeartsWhenEveryShareIsLocked) {
  Game game = Game::Sandbox();
  ClearShares();
  // The only share belongs to boost 1, which level 99 keeps locked, so the pick falls back to
  // hearts.
  Per_customerAds_boost[1] = 100;
  lvUnlockBoost[1] = 99;
  EXPECT_EQ(CustomerAds::RandomType(), (Reward{REWARD_TYPE::HeartIntiny, 30}));
  lvUnlockBoost[1] = 0;
  EXPECT_EQ(CustomerAds::RandomType().type, REWARD_TYPE::SupperCook);
}

}  // namespace
}  // namespace game
