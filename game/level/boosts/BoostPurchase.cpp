/*
 * Reports a gem purchase of a boost, working back from the gems that are left to the balance
 * before it.
 */
#include "game/level/boosts/BoostPurchase.h"

#include "engine/base/Enum.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"

namespace game {

void BoostPurchase::SendTrack(std::string_view location, REWARD_TYPE boost, BalanceChange quantity,
                              int price, bool isUse) {
  using namespace GameSetting;
  const int stage = DataManager::GetInstance().GetLevelStage(IDWorldMap, Num_Levels) + 1;
  // The price is already taken, so with 70 gems left after paying 30 the report reads 100, -30,
  // 70.
  const int gems = GameConstan::GetGem();
  MyFirebaseTracking::SpendCurrencyBoost(
      location, fmt::format("Res{}_{}_{}", IDRestaurant, stage, Num_Levels), EnumName(boost),
      quantity, {gems + price, -price, gems}, isUse);
}

}  // namespace game
