#include "game/startup/covers/SceneSwitch.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/events/SeasonPassControl.h"

namespace game {

void LoadStatusRewardSSP() {
  DataSeasonPass& pass = DataManager::GetDataModel().dataSeasonPass;
  const auto isUnclaimed = [&](const char* track, int tier) {
    return pass.GetString(track + std::to_string(tier)).empty();
  };
  const bool isBought = pass.SSP_PURCHASE == DataSeasonPass::kOk;
  for (int tier = PointSeasonPass::GetCurrentLevel(); tier >= 0; --tier) {
    if (isUnclaimed("SSP_CLAIM_FREE_", tier) || (isBought && isUnclaimed("SSP_CLAIM_BUY_", tier))) {
      SeasonPassControl::isShownotice = true;
      return;
    }
  }
}

}  // namespace game
