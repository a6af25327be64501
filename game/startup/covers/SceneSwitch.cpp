/*
 * Holds the steps that the covers share: the percentage text, the start of a scene load, with a
 * way back if the second map's bundle does not open, and the check for season pass rewards still
 * to be claimed.
 */
#include "game/startup/covers/SceneSwitch.h"

#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Bundles.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/startup/download/Archive.h"

namespace game {

Phrase LoadingText(float fill) {
  // Rounded down, but 0.29f times 100 is a hair under 29.
  const int percent = static_cast<int>(fill * 100 + 0.001f);
  return Phrase{"Loading"}.Then(fmt::format(" {}%", percent));
}

std::shared_ptr<engine::SceneLoad> BeginSceneLoad(int idScene, bool allowActivation) {
  if (idScene == GameConstan::id_map2 && !GameSetting::IsMap2BundleOpen()) {
    GameSetting::LoadBundleMap2();
    // Asked again because the call above reports its outcome only through this state.
    if (!GameSetting::IsMap2BundleOpen()) {
      // The download is damaged: the first world's map leads to it again, and fetches it anew.
      Archive::Map2().Forget();
      idScene = GameConstan::id_map1;
    }
  }
  return engine::Scenes::Load(idScene, allowActivation);
}

void LoadStatusRewardSSP() {
  DataSeasonPass& pass = DataManager::GetDataModel().dataSeasonPass;
  const auto isUnclaimed = [&](const char* track, int tier) {
    return pass.GetString(track + std::to_string(tier)).empty();
  };
  const bool isBought = pass.SSP_PURCHASE == DataSeasonPass::kOk;
  // At level 2 this looks at tiers 2, 1 and 0 and stops at the first unclaimed reward. With none,
  // the notice flag stays as it was.
  for (int tier = PointSeasonPass::GetCurrentLevel(); tier >= 0; --tier) {
    if (isUnclaimed("SSP_CLAIM_FREE_", tier) || (isBought && isUnclaimed("SSP_CLAIM_BUY_", tier))) {
      SeasonPassRules::isShownotice = true;
      return;
    }
  }
}

}  // namespace game
