/*
 * Boosts and hearts go straight into the player's data, and each grant also adds an entry to
 * LstItemReward, the list these methods share. ShowRewards comes after the grants: it either opens
 * the popup or moves the list aside for later. When the popup opens, a routine waits for it to
 * exist, fills it from the list and empties the list.
 */
#include "game/store/IAPControler.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/popup/UIController.h"

// What a purchase adds beside coins and gems, how the spend is booked, and the queue of what the
// purchase reward popup shows.

namespace game {

// The totals are raised before SetMoney, which labels the player from the wallet. The logged event
// carries whole units only: 4.99 is sent as 4.
void IAPControler::SyncPriceIAP(float price) {
  DataCurrency& wallet = DataManager::GetInstance().GetDataCurrency();
  wallet.TotalPurchases = wallet.TotalPurchases + price;
  wallet.CountPurchase = wallet.CountPurchase + 1;
  SetMoney();
  GameSetting::OnLogEvent("Custom_Purchase", static_cast<int>(price));
}

void IAPControler::SetMoney() {
  DataCurrency& wallet = DataManager::GetInstance().GetDataCurrency();
  // Must run before TypeUser is read, or analytics would get the old label.
  wallet.LabelSpend();
  MyFirebaseTracking::SetUserProperties("VipUser", std::string{wallet.TypeUser});
}

void IAPControler::AddInfinityHeartReward(int value) {
  // Zero or fewer minutes add nothing, and no empty entry reaches the popup.
  if (value <= 0) return;
  GameConstan::AddInfinityHeart(value);
  LstItemReward.push_back({REWARD_TYPE::HeartIntiny, value});
}

void IAPControler::SetReward(const std::vector<int>& boosts, int quantity, int CoinPack,
                             int GemPack, std::string_view PackName) {
  DataCurrency& wallet = DataManager::GetInstance().GetDataCurrency();
  const int before = wallet.TotalBoost();
  // Walks the known numbers and not the caller's list, so repeats count once and unknown numbers
  // are ignored: boosts {5, 1, 5} with quantity 3 gives 3 of number 1, then 3 of number 5. The
  // number is also the REWARD_TYPE value.
  for (const int number : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    if (std::ranges::find(boosts, number) == boosts.end()) continue;
    wallet.AddBooster(BoostOfNumber(number), quantity);
    LstItemReward.push_back({static_cast<REWARD_TYPE>(number), quantity});
  }
  // A running level shows its own boost counts, which have to be read again.
  if (UIGameplayManager::Instance && BoostGameplay::Instance)
    BoostGameplay::Instance->ResetNumBoost();
  // Coins and gems must already be in the wallet here, because Tracking takes the current balances
  // as those after the purchase.
  Tracking(CoinPack, GemPack, before, PackName);
}

void IAPControler::SetBoostHelperPack() {
  // Kind 4 is boost 5: the helper pack sells patience, not the boost that serves everyone.
  constexpr BOOST_TYPE kKinds[] = {BOOST_TYPE::BOOST1, BOOST_TYPE::BOOST2, BOOST_TYPE::BOOST3,
                                   BOOST_TYPE::BOOST5};
  const int kind = GameSetting::HP_TypeBoost;
  // Any other kind grants nothing, but the level's boost counts are still refreshed.
  if (kind >= 1 && kind <= 4) {
    const BOOST_TYPE boost = kKinds[kind - 1];
    const int quantity = GameSetting::QuatityBoostHelperPack;
    DataManager::GetInstance().GetDataCurrency().AddBooster(boost, quantity);
    LstItemReward.push_back({static_cast<REWARD_TYPE>(BoostNumber(boost)), quantity});
  }
  if (UIGameplayManager::Instance && BoostGameplay::Instance)
    BoostGameplay::Instance->ResetNumBoost();
}

// Works backwards from the present balances: with 1500 coins now and 500 from the pack, it reports
// 1000, 500 and 1500. Boosts are instead measured as the difference from the total taken before
// the grant.
void IAPControler::Tracking(int coins, int gems, int boostsBefore, std::string_view packName) {
  const int coinsAfter = GameConstan::GetCoin(), gemsAfter = GameConstan::GetGem();
  const int boostsAfter = DataManager::GetInstance().GetDataCurrency().TotalBoost();
  GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
  MyFirebaseTracking::TrackBuyIAPRes(
      GameSetting::IDResTracking, GameSetting::LevelStartGroup, GameSetting::LevelEndGroup,
      {coinsAfter - coins, coins, coinsAfter}, {gemsAfter - gems, gems, gemsAfter},
      {boostsBefore, boostsAfter - boostsBefore, boostsAfter}, packName);
}

void IAPControler::ShowRewards() {
  constexpr int kStartScene = 0;
  // Granted as the game starts: shown once the map is there. Granted while the rewards of another
  // purchase show, as a payment that came late: shown after them, as a popup shows one purchase.
  RewardList* const later = Scenes::ActiveIndex() == kStartScene ? &unshown
                            : RewardIAP2020::Instance            ? &behind
                                                                 : nullptr;
  if (!later) return OpenRewards();
  // Appends, so several waiting purchases keep their order. Clearing the list afterwards keeps the
  // same rewards from showing twice.
  later->insert(later->end(), LstItemReward.begin(), LstItemReward.end());
  LstItemReward.clear();
}

void IAPControler::OpenRewards() {
  // May start before the popup is opened, as the routine waits until the popup exists.
  SetRewardView();
  UIController::InitRewardIAP2020Popup();
}

void IAPControler::SetRewardView() {
  // Ends a fill that is still waiting, or two routines would both fill the popup from the one
  // list.
  rewardView.Stop();
  rewardView = StartRoutine(SetDataRewardPopup());
}

Routine IAPControler::SetDataRewardPopup() {
  co_await Until([] { return static_cast<bool>(RewardIAP2020::Instance); });
  for (const Reward& reward : LstItemReward) {
    if (reward.amount > 0) RewardIAP2020::Instance->CreateOneItems(reward);
  }
  LstItemReward.clear();
}

}  // namespace game
