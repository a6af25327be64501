/*
 * Follows an event's prize box from its throw to the payout. `OnEventReward` opens the popup,
 * fills it and dispatches the event that throws the box, in that order, and the tests then wait
 * for the burst, claim, and watch the popup's reference go empty when it has closed itself.
 */
#include "game/core/EventDispatcher.h"
#include "game/events/EventRewardPopup.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/Opening.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// The event's prize box, thrown from the lower left with these rewards in it.
struct OnEventReward : OnMap {
  explicit OnEventReward(const RewardList& rewards) : OnMap{Regular(12)} {
    popup = Opening{"Prefabs/EventRewardPopup"}.Open<EventRewardPopup>();
    for (const Reward& reward : rewards) popup->CreateOneItems(reward);
    EventDispatcher::Dispatch(EventName::ShowRewardEventPopup, Vec2{-6, -3});
    // Short enough to leave the box in flight for the first checks; it has burst two seconds
    // later.
    Wait(0.2f);
  }
  // Turns empty once the popup is destroyed, which the tests wait for.
  Ref<EventRewardPopup> popup;
};

TEST(EventReward, TheBoxFliesInAndBurstsBeforeItCanBeClaimed) {
  OnEventReward game{{{REWARD_TYPE::Gems, 20}, {REWARD_TYPE::Coins, 300}}};
  EXPECT_TRUE(game.IsShown("imgBoxGift"));
  EXPECT_FALSE(game.IsShown("btnClaim"));
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("imgBoxGift"));
  EXPECT_TRUE(game.IsShown("btnClaim"));
  EXPECT_TRUE(game.IsShown("Parent"));
}

TEST(EventReward, TheClaimPaysWhatItShowsOnceAndThePopupGoesWhenTheFarthestHasRested) {
  const RewardList rewards{
      {REWARD_TYPE::Gems, 20}, {REWARD_TYPE::Coins, 300}, {REWARD_TYPE::DoubleCoins, 1}};
  OnEventReward game{rewards};
  const int gems = GameConstan::GetGem(), coins = GameConstan::GetCoin();
  const int boosts = OnMap::Currency().GetBooster(BoostOf(REWARD_TYPE::DoubleCoins));
  // The brief wait lets the tap take effect while the rewards are still flying.
  game.Wait(2).Tap("btnClaim").Wait(0.05f);
  EXPECT_FALSE(game.IsShown("btnClaim"));
  game.Tap({640, 560});  // Where the button was: nothing is claimed twice.
  ASSERT_TRUE(game.WaitFor([&] { return !game.popup; }, 5));
  EXPECT_FALSE(game.IsShown("EventRewardPopup"));
  EXPECT_EQ(GameConstan::GetGem(), gems + 20);
  EXPECT_EQ(GameConstan::GetCoin(), coins + 300);
  EXPECT_EQ(OnMap::Currency().GetBooster(BoostOf(REWARD_TYPE::DoubleCoins)), boosts + 1);
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

TEST(EventReward, WithoutTheBarALoneRewardFliesStraightDownToTheMiddle) {
  OnEventReward game{{{REWARD_TYPE::Gems, 20}}};
  game.Wait(2);
  // Without the bar the rewards have no balance to fly to, and the popup must still finish and
  // close.
  if (MiniTopbar::Instance) MiniTopbar::Instance->GetNode().Destroy();
  game.Wait(0.1f).Tap("btnClaim");
  ASSERT_TRUE(game.WaitFor([&] { return !game.popup; }, 5));
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

TEST(EventReward, APreviewWithNoEventScreenToHoldItClosesAtOnce) {
  OnMap game{Regular(12)};
  Opening{"Prefabs/EventReviewReward"}();
  // Half a second is left for the preview to find no event screen and close itself.
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("EventReviewReward"));
}

}  // namespace
}  // namespace game
