/*
 * Plays the reward popups and two shops through their own buttons, in a sandbox game whose save is
 * prepared first, and compares the screen with what the save holds. The popups are handed finished
 * lists and only show them, whereas the shops take a price and hand over goods. InWorld sets the
 * world number before it loads the tables, and the gems last.
 */
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/rewards/BoxReward2020.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/rewards/shops/ItemShopBoost.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"
#include "game/ui/rewards/RewardIcons.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

Game InWorld(int world, int gems = 0) {
  return Game::Sandbox(Save{}.With([=] {
    GameSetting::IDWorldMap = world;
    ConnectDB::LoadDataGame();
    Currency().Gems = gems;
  }));
}

// One reward of each kind from 0 up to Emoji_puppy_3, with the amount kind + 1, so no two amounts
// are alike: kind 0 comes once, kind 15 sixteen times. A kind added after Emoji_puppy_3 is left
// out until the bound here moves.
RewardList EveryKind() {
  RewardList rewards;
  for (int kind = 0; kind <= static_cast<int>(REWARD_TYPE::Emoji_puppy_3); ++kind) {
    rewards.push_back({static_cast<REWARD_TYPE>(kind), kind + 1});
  }
  return rewards;
}

TEST(RewardBox, ShowsEveryKindWithItsPictureAndAmountAndGrantsNothing) {
  Game game = InWorld(1, 40);
  const RewardList rewards = EveryKind();
  UIController::InitMiniTopbar(true, true, false, true);
  BoxReward2020::Reveal(rewards);
  // Taken once the box is up, so that the comparison at the end covers opening it, showing the
  // items and closing it.
  const std::string save = Prefs::GetString("cr_i");
  game.Wait(1.5f);
  // The chest waits shut until tapped, so it has to say so.
  EXPECT_TRUE(game.IsShown("lstEffect")) << "its rays and the words that ask for a tap";
  game.Tap("btnBox").Until("btnTaptocontinue");
  // The 40 gems are in the save already, and the bar holds back the box's share: 40 - 16 = 24.
  EXPECT_EQ(game.Text("txtGem"), "24") << "the bar waits for the 16 in the box";

  const auto items = Scenes::FindAll<ItemRewardIAP2020>();
  ASSERT_EQ(items.size(), rewards.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->Icon->GetSprite(), RewardIcon(rewards[i].type));
    EXPECT_EQ(items[i]->txtNumber->Text(), RewardAmountText(rewards[i]));
  }
  game.Tap("btnTaptocontinue").Wait(3);
  // The bar may still exist after the box has gone, as long as it is hidden.
  EXPECT_FALSE(BoxReward2020::Instance || (MiniTopbar::Instance && MiniTopbar::Instance->show));
  EXPECT_EQ(Prefs::GetString("cr_i"), save);
}

TEST(RewardPopups, ContinueClosesThemWithNoItemsOrWithVeryMany) {
  Game game = InWorld(1);
  for (const RewardList& rewards : {RewardList{}, EveryKind()}) {
    UIController::InitRewardIAP2020Popup.Open<RewardIAP2020>()->Fill(rewards);
    game.Until("btnTaptocontinue").Tap("btnTaptocontinue").Wait(3);
    UIController::InitWelcomeBack.Open<WelcomeBack>()->Fill(rewards);
    // Unlike the popup before it, this one keeps a chest shut until it is tapped, and offers its
    // continue button only then.
    game.Wait(1.5f).Tap("btnBox").Until("btnTaptocontinue").Tap("btnTaptocontinue").Wait(3);
    EXPECT_FALSE(RewardIAP2020::Instance || WelcomeBack::instance);
  }
}

void ShowRow(Game& game, int boost) {
  // Made inactive so that the id is in place before the row first runs.
  Node& row = InstantiateInactive("Prefabs/ItemShopBoost", UIController::PopupParent());
  row.Require<ItemShopBoost>().id = boost;
  row.SetActive(true);
  game.Frame();
}

TEST(BoostShop, TheFirstCupcakesAreFreeThenExactGemsBuyAndTooFewDoNot) {
  Game game = InWorld(1, 36);
  DataManager::GetInstance().GetDataWorld(1).UnlockState = 7;
  ShowRow(game, 10);
  // Gems and cupcakes left after each tap: the first is free, so 36 gems stay and 3 are owned; the
  // second pays all 36 for 3 more; the third finds no gems and changes nothing.
  for (const auto& [gems, owned] : {std::pair{36, 3}, {0, 6}, {0, 6}}) {
    game.Tap("btnBuy");
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(game.Text("txtCurrentQuantity"), fmt::format("You have {}", owned));
  }
  game.Until("ShopAI");  // Too few gems: the gem packs that would do.
}

TEST(BoostShop, LockedBoostsAndThoseThatNoLevelAppliesCannotBeBought) {
  Game game = InWorld(1, 999);
  GameSetting::SetTutorial("TUTORIAL_BOOST_2");
  for (const int boost : {2, 4}) ShowRow(game, boost);
  EXPECT_FALSE(game.IsShown("btnBuy"));
  game.Tap("btnInfo").Wait(0.5f);
  EXPECT_THAT(game.Text("UIWarningHandle"), testing::HasSubstr("level 14-1"));
}

TEST(ExchangeShop, TradesTheLastWorldsCoinsUpToTheLimitOfThisWorld) {
  Game game = InWorld(2);
  DataManager& save = DataManager::GetInstance();
  save.SetWorldmapCoins(1, 1600);
  // The 17 minutes gone and the 43 left make an hour, and the seconds spent on opening the shop
  // bring 00:43:00 down to 00:42:5x.
  save.GetDataWorld(2).FIRSTPLAYMAP2 = WallClock::UtcNow().AddMinutes(-17).ToString();
  GameSetting::itemExchanceCoinDatas = {{1, REWARD_TYPE::SupperCook, 1, 5, 800}};
  // Three trades of the limit of 5 are used up. The count is kept under the current world, 2,
  // although the coins come from world 1.
  Currency().ExChanged("2_SupperCook") = 3;
  game.Open("Prefabs/ExchangeCoinShop");
  EXPECT_THAT(game.Text("txtTime"), testing::StartsWith("00:42:5"));
  EXPECT_EQ(game.Get("btnBuy/face").Inspect().sprite, "ui/button-gold");

  game.Tap("btnBuy").Until("AdClip").Wait(6);
  EXPECT_EQ(save.GetWorldmapCoins(1), 1600) << "the video only unlocks the offer";
  // Only 5 - 3 = 2 trades are left, and 2 x 800 takes all 1600 coins, so these four taps together
  // may bring no more than two boosters.
  game.Tap("btnCong").Tap("btnCong").Tap("btnBuy").Tap("btnBuy");
  EXPECT_EQ(save.GetWorldmapCoins(1), 0);
  EXPECT_EQ(Currency().GetBooster(BOOST_TYPE::BOOST1), 2);
  EXPECT_EQ(game.Text("txtLimit"), "Limit 5/5");
  EXPECT_EQ(game.Get("btnBuy/face").Inspect().sprite, "ui/button-grey")
      << "nothing is left to pay for";
}

}  // namespace
}  // namespace game
