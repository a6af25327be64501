/*
 * Takes a heart when the game is paused during a level that is still open, and returns it at the
 * next pause or resume. `isTruHeart` links the two halves and lives in the shared settings, while
 * `startedRefill` is kept here.
 */
#include "game/level/hud/HeartDeposit.h"

#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/TimeText.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"

namespace game {
namespace {

StoredText& RefillStart() { return DataManager::GetInstance().GetDataCurrency().TimeHeart; }

bool IsHeartAtStake() {
  if (GameManage::Instance && GameManage::Instance->IsAbandoned()) return false;
  return !GameSetting::isGamewin && !GameSetting::isGameLose &&
         !GameSetting::CheckImmortalHeart() && GameConstan::GetHeart() >= 1;
}

}  // namespace

REGISTER_COMPONENT(HeartDeposit);

void HeartDeposit::OnApplicationPause(bool paused) {
  // Comes first and runs on pause and resume alike, so two pauses in a row return the old heart
  // before taking another.
  if (GameSetting::isTruHeart) GiveBack();
  if (paused && IsHeartAtStake()) Take();
}

void HeartDeposit::Take() {
  GameSetting::isTruHeart = true;
  GameConstan::AddHeart(-1);
  // A refill already under way keeps its start time. Only one that begins here is remembered, for
  // `GiveBack` to undo.
  startedRefill = RefillStart().Get().empty();
  if (startedRefill) RefillStart() = GameSetting::ConvertTimeToString(WallClock::UtcNow());
}

void HeartDeposit::GiveBack() {
  GameSetting::isTruHeart = false;
  GameConstan::AddHeart(1);
  // The heart was never spent: it neither counts for the task nor gives a refill a head start.
  GameSetting::AddScoreDailyTask(GameSetting::kSpendHeartsTask, -1);
  if (startedRefill) RefillStart() = "";
}

}  // namespace game
