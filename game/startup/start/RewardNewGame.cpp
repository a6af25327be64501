/*
 * Converts an old save into gems. The reward is counted from the old preferences when the popup
 * starts, and paid from _gemReward when it is claimed, because by then the wipe has removed the
 * stars it was counted from.
 */
#include "game/startup/start/RewardNewGame.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/data/save/DataManager.h"
#include "game/startup/start/DataController.h"
#include "game/startup/start/StartKeys.h"
#include "game/ui/text/TextStyle.h"
#include "platform/Device.h"

namespace game {

REGISTER_COMPONENT(RewardNewGame);

namespace {

constexpr int kOldWorlds = 3;

// Sums the ranks of every level in the old worlds, then applies the ratio: ranks 3 and 2 make 5
// stars, and a ratio of 2 turns them into 10 gems.
int CheckGemReward() {
  int stars = 0;
  for (int world = 1; world <= kOldWorlds; ++world) {
    for (int level = Prefs::GetInt(fmt::format("Levels{}", world)); level >= 1; --level) {
      stars += Prefs::GetInt(fmt::format("RankLevel_{}_{}", world, level));
    }
  }
  return stars * GameSetting::ratioGemUpdateNewGame;
}

void WipeAllButConsent() {
  // Must be read before DeleteAll, which removes this key too.
  const bool hasConsented = kFirstInteraction.Exists();
  Prefs::DeleteAll();
  DataManager::GetDataModel().LoadAllDatas();
  if (hasConsented) kFirstInteraction = 1;
}

}  // namespace

bool RewardNewGame::HasOldSave() { return Prefs::GetInt("Levels1") > 1; }

void RewardNewGame::OnStarted() {
  _gemReward = CheckGemReward();
  txtGemReward->ChangeContent(_gemReward);
}

void RewardNewGame::RewardThanks() {
  WipeAllButConsent();
  GameSetting::IDWorldMap = 1;
  GameSetting::Num_Levels = 1;
  // Gems and keys are written after the wipe, or it would erase them.
  GameConstan::AddGem("PopupNewGame", "rewardNewGame", "rewardNewGame", _gemReward);
  kThanksVersion = platform::Device::AppVersion();
  kIntro = "ok";
  Hide();
  DataController::Instance->StartGame();
}

}  // namespace game
