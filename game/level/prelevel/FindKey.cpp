/*
 * Tries three rules in turn on the saved progress of the current world and returns the first level
 * found, or nothing.
 */
#include "game/level/prelevel/FindKey.h"

#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/data/save/DataManager.h"

namespace game {

namespace {

using namespace GameSetting;

bool LacksStar(int level) {
  return DataManager::GetInstance().GetLevelStage(IDWorldMap, level) < GameData::kLastStage;
}

}  // namespace

std::optional<int> LevelWorthPlaying() {
  const int newest = GameData::OnGetLevel();
  const int gate = GetKeyUnlock();
  const int last = IDWorldMap == 1 ? GameData::TOTAL_LEVEL_WORLD1 : GameData::TOTAL_LEVEL_WORLD2;
  const bool lacksKeys = DataManager::GetInstance().GetWorldMapKeys(IDWorldMap) < gate - 1;

  // The gate asks for one key from each level before it: gate 21 needs 20. Only the group just
  // before the gate is searched, and if no key is missing there, the later rules are not tried.
  if (lacksKeys && (newest == gate || newest == last)) {
    for (int level = gate - GameData::kLevelsPerGroup; level < gate; ++level) {
      if (!CheckKeyDone(IDWorldMap, level)) return level;
    }
    return std::nullopt;
  }
  if (newest < last) return newest;

  // With level 5 of 40 selected, it tries 5 down to 1, then 5 up to 40. With none selected it
  // starts at the last.
  const int from = Num_Levels != 0 ? Num_Levels : last;
  for (int level = from; level >= 1; --level) {
    if (LacksStar(level)) return level;
  }
  for (int level = from; level <= last; ++level) {
    if (LacksStar(level)) return level;
  }
  return std::nullopt;
}

}  // namespace game
