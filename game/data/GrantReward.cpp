/*
 * Routes a reward by type to the matching balance, cosmetic or booster, and lets types without a
 * branch fall through unchanged. Only coins and gems pass the reason on.
 */
#include "game/data/GrantReward.h"

#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"

namespace game {

void GrantReward(const Reward& reward, const RewardReason& reason) {
  using enum REWARD_TYPE;
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  const auto [type, amount] = reward;
  const bool refreshBars = false;
  if (type == HeartIntiny) {
    GameConstan::AddInfinityHeart(amount);
  } else if (type == Heart) {
    GameConstan::AddHeart(amount);
  } else if (type == Coins) {
    GameConstan::AddCoin(reason.changeType, reason.desc, reason.detail, amount, refreshBars);
  } else if (type == Gems) {
    GameConstan::AddGem(reason.changeType, reason.desc, reason.detail, amount, refreshBars);
  } else if (type == Card) {
    currency.TotalCard += amount;
  } else if (IsCosmetic(type)) {
    // Sets a state instead of adding, so the amount is ignored and granting the same cosmetic
    // twice changes nothing more.
    currency.Cosmetic(type) = DataCurrency::kOwned;
  } else if (IsBoost(type) && type != CookDouble && type != MusicPlayer) {
    currency.AddBooster(BoostOf(type), amount);
  }
}

}  // namespace game
