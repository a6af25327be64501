/*
 * Stores the score for levels passed, has the achievement list rebuilt, then compares each entry's
 * score with its next level. A preference per achievement counts the levels already announced,
 * which separates a reward that is merely waiting from one that is still news.
 */
#include "game/data/events/AchievementProgress.h"

#include "engine/storage/Prefs.h"
#include "game/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game::AchievementProgress {
namespace {

constexpr int kLevelsPassed = 23;

bool HasReached(const AchievementObj& entry, int level) {
  // The bound is tested first, so a level past the end counts as not reached and is not indexed.
  return level < std::ssize(entry.level) && entry.scoreCurrent >= entry.level[level];
}

}  // namespace

bool Check() {
  DataAchievement& store = DataManager::GetInstance().GetDataAchievement();
  if (GameSetting::IDWorldMap == 1) {
    const int level = GameData::OnGetLevel();
    store.SetScoreAchiment(kLevelsPassed, level < GameData::TOTAL_LEVEL_WORLD1 ? level - 1 : level);
  }
  ConnectDB::OnSetdataAchie();

  bool claimable = false;
  store.ShowAchieNotice = false;
  for (const AchievementObj& entry : ConnectDB::ListAchivementObj) {
    const auto key = PlayerPrefKey::ShowAchievementNum + std::to_string(entry.archivnetType);
    const int announced = Prefs::GetInt(key);
    if (entry.levelDone < entry.numberAchie && HasReached(entry, entry.levelDone)) {
      claimable = true;
      // Levels count from 0: with two claimed, a count of 2 means the third is still news, and 3
      // means it was announced.
      store.ShowAchieNotice |= announced <= entry.levelDone;
    } else if (announced < entry.levelDone && HasReached(entry, announced)) {
      // Moves one step per call: with 3 claimed and 1 announced, this call stores 2 and the next
      // 3.
      Prefs::SetInt(key, announced + 1);  // It was claimed before it could be announced.
    }
  }
  return claimable;
}

}  // namespace game::AchievementProgress
