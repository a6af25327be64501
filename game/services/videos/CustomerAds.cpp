/*
 * Draws a random prize when the popup is enabled and grants that same prize after a watched video.
 * The draw puts lots for coins, gems, boosts and hearts in one pool and picks one. Events show the
 * popup and also move it aside for an achievement notice, which is a different way out from the
 * normal Hide.
 */
#include "game/services/videos/CustomerAds.h"

#include <vector>

#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Screens.h"
#include "game/data/GrantReward.h"
#include "game/data/RewardType.h"
#include "game/data/Scores.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(CustomerAds);

namespace {

using namespace GameSetting;
using enum REWARD_TYPE;

constexpr int kLots = 99;
constexpr int kWayForCustomerAds = 3;  ///< What the achievement notice is told.
/// Takes the lots that the shares leave.
constexpr Reward kHearts{HeartIntiny, 30};

struct BoostPrize {
  REWARD_TYPE type;
  int gate = 0;  ///< The boost whose unlock level it waits for, if any.
};

/// In the order of the table's columns.
constexpr BoostPrize kBoosts[] = {{SupperCook, 1},
                                  {CookDouble, 3},
                                  {DoubleCoins, 2},
                                  {FastServe},
                                  {Patiance},
                                  {FastCooking},
                                  {NMT},
                                  {NMC}};

}  // namespace

// Locked boosts use up their share but add no lots, so the other prizes become likelier. With
// coins 40, gems 20 and one locked boost at 9, hearts get the remaining 30 and the pool holds 90
// lots, which gives coins 40 in 90.
Reward CustomerAds::RandomType() {
  std::vector<Reward> lots;
  int left = kLots;
  const auto add = [&](Reward prize, int share, bool unlocked = true) {
    // Shares can't exceed what is left: after 60, a share of 50 is cut to 39.
    share = std::clamp(share, 0, left);
    left -= share;
    if (unlocked) lots.insert(lots.end(), share, prize);
  };
  add({Coins, Customerads_coins}, Per_customerAds_coins);
  add({Gems, Customerads_gems}, Per_customerAds_gem);
  // Columns count from 1, so the order of kBoosts must match the table's.
  for (int column = 1; const auto [type, gate] : kBoosts) {
    add({type, Customerads_Boost[column]}, Per_customerAds_boost[column],
        gate == 0 || Num_Levels >= lvUnlockBoost[gate]);
    ++column;
  }
  add(kHearts, left);
  // The pool is empty when locked boosts took all the lots, and then hearts are given.
  return lots.empty() ? kHearts : lots[Random::Range(0, static_cast<int>(lots.size()))];
}

void CustomerAds::OnCreated() {
  EventDispatcher::AddListener(EventName::ShowCustomerAds, this, [this] { SetActive(true); });
  EventDispatcher::AddListener(EventName::ShowAchievementNotice, this, &CustomerAds::ReHide);
}

void CustomerAds::showVideo() {
  Videos::Watch(*this, "CustomerAds", [this] { StartRoutine(ShowReward()); });
}

Routine CustomerAds::ShowReward() {
  co_await EndOfFrame();
  Score(Scores::kVideoWatched);
  MyFirebaseTracking::CoundAds();
  GrantReward(reward, {"CustomerAds", "Reward_CustomerAds", "Reward_CustomerAds"});
  if (reward.type == HeartIntiny) Signals().infiniteHeartsGranted();
  AudioManage::PlayCongrat();
  UIController::InitBoxReward.With(RewardList{reward});
  Hide();
}

void CustomerAds::Hide() {
  // The hub gets its turn to show an achievement once this popup is dismissed.
  if (const Ref<MapHub> hub = Signals().mapHub) hub->CheckShowAchievement();
  PopupBase::Hide();
}

void CustomerAds::ReHide() {
  // Calls the base version on purpose, which skips the hub's achievement check in Hide, as a
  // notice is already on its way.
  PopupBase::Hide();
  GameSetting::madeWayForAchievementNotice = kWayForCustomerAds;
}

}  // namespace game
