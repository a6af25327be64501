/*
 * Pays the reward for a restaurant with full stars and shows it. The event sets `IDRes`; after
 * that both the button and the popup's destruction go through `Grant`, where a saved mark lets
 * only the first of them pay.
 */
#include "game/level/result/FullStar.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/setting/Rewards.h"
#include "game/data/GrantReward.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/GameController.h"
#include "game/rewards/BoxReward2020.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

namespace {

using namespace GameSetting;

// One mark for each restaurant: 3 gives "FullStarRewarded3".
std::string RewardedKey(int idRestaurant) {
  return fmt::format("FullStarRewarded{}", idRestaurant);
}

}  // namespace

REGISTER_COMPONENT(FullStar);

bool FullStar::IsRewarded(int idRestaurant) { return Prefs::HasKey(RewardedKey(idRestaurant)); }

void FullStar::OnCreated() {
  if (!Instance) Instance = this;
  EventDispatcher::AddListener(EventName::InitFullStar, this, &FullStar::UpdateUI);
  AudioManage::PlayCongrat();
}

/// A popup that goes with its scene still pays.
void FullStar::OnDestroyed() { Grant(); }

void FullStar::UpdateUI(int idRestaurant) {
  IDRes = idRestaurant;
  IconRes->SetSprite(fmt::format("ui/result/restaurant{}", IDRes));
  txtName->SetText(std::string{GameData::RestaurantName.at(IDRes)});
}

// If `Grant` has nothing to give, no box opens, but the popup still closes.
void FullStar::AddReward() {
  const RewardList rewards = Grant();
  if (!rewards.empty()) BoxReward2020::Reveal(rewards);
  Hide();
}

RewardList FullStar::Grant() {
  // No event has named a restaurant yet.
  if (IDRes == 0) return {};
  // Cleared even if the reward was paid earlier.
  if (const auto controller = GameController::Instance()) controller->ShowingFullStar = {false, 0};
  if (IsRewarded(IDRes)) return {};
  // Marked ahead of paying, so that the call from `OnDestroyed` finds it and returns empty.
  Prefs::SetInt(RewardedKey(IDRes), 1);

  // Must precede the list, which reads the four amounts as it is built.
  ConnectDB::LoadRewardFullStarRes();
  const RewardList rewards{{REWARD_TYPE::Gems, GemFullStar},
                           {REWARD_TYPE::HeartIntiny, HeartFullStar},
                           {REWARD_TYPE::Cupcake, CupCakeFullStar},
                           {REWARD_TYPE::DoubleCoins, BoostFullStar}};
  for (const Reward& reward : rewards) {
    GrantReward(reward, {"Reward_FullStar", "Reward_FullStar", "Reward_FullStar"});
  }
  return rewards;
}

}  // namespace game
