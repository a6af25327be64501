/*
 * Answers questions about keys and stars by walking level ranges and comparing each level's saved
 * stage with the tables or with the last stage. Several functions also leave results in the
 * Navigation globals, so calling them has side effects. Most read IDWorldMap, which must be set
 * first, and SetLevelStartEndGroup(0) relies on the LevelFindKey that SetlevelKey worked out.
 */
#include "game/core/setting/Progress.h"

#include <algorithm>

#include "game/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game::GameSetting {
namespace {

using GameData::kLevelsPerGroup;

// Both ends are inclusive, so {1, 11, 30} counts 20 levels.
struct LevelRange {
  int world;
  int first;
  int last;

  int Count() const { return last - first + 1; }
};

/// By restaurant. The last one goes on to level 120, but its star gift asks only for these.
constexpr Numbered<LevelRange, 7> kRestaurantLevels{{{
    {1, 1, 10},
    {1, 11, 30},
    {1, 31, 60},
    {1, 61, 90},
    {2, 1, 30},
    {2, 31, 60},
    {2, 61, 90},
}}};

/// Analytics count what follows those as an eighth restaurant.
constexpr int kTrackedExtraRestaurant = 8;

constexpr LevelRange kBonusLevelNeeds[] = {{1, 1, 70}, {2, 1, 90}};

DataManager& Save() { return DataManager::GetInstance(); }

LevelRange GroupOf(int level) {
  // Subtracting 1 first keeps a group's last level in its own group: level 10 gives 1 to 10, level
  // 11 gives 11 to 20.
  const int first = (level - 1) / kLevelsPerGroup * kLevelsPerGroup + 1;
  return {IDWorldMap, first, first + kLevelsPerGroup - 1};
}

bool HasAllStars(const LevelRange& range) {
  for (int level = range.first; level <= range.last; ++level) {
    if (Save().GetLevelStage(range.world, level) != GameData::kLastStage) return false;
  }
  return true;
}

std::optional<int> FirstMissingKey(const LevelRange& range) {
  for (int level = range.first; level <= range.last; ++level) {
    if (!CheckKeyDone(range.world, level)) return level;
  }
  return std::nullopt;
}

// The ranges ascend within a world, so the first one whose end reaches the level is the right one:
// in world 2, level 35 passes 30 and gives 6. Beyond the ranges, world 1 stays at 4, and a world
// other than 1 or 2 keeps the previous IDResTracking.
int TrackedRestaurant(int level) {
  int restaurant = 0;
  for (const LevelRange& range : kRestaurantLevels) {
    ++restaurant;
    if (range.world == IDWorldMap && level <= range.last) return restaurant;
  }
  if (IDWorldMap == 1) return 4;
  return IDWorldMap == 2 ? kTrackedExtraRestaurant : IDResTracking;
}

}  // namespace

int GetKeyUnlock() { return Save().GetDataWorld(IDWorldMap).KeyUnlock; }

void SetKeyUnlock(int key) {
  Save().GetDataWorld(IDWorldMap).KeyUnlock = GameData::CapLevel(IDWorldMap, key);
}

bool CheckKeyDone(int mapId, int levelId) {
  return Save().GetLevelStage(mapId, levelId) >= ConnectDB::GetKeyLevel(levelId, mapId);
}

bool CheckCardDone(int mapId, int levelId) {
  return Save().GetLevelStage(mapId, levelId) >= ConnectDB::GetCardLevel(levelId, mapId);
}

void SetlevelKey() {
  const int gate = GetKeyUnlock();
  const int unlocked = GameData::OnGetLevel();
  // Missing keys matter only when the player stands at the gate with too few of them. With the
  // gate at 11 and 8 keys, 8 is below 10, so levels 1 to 10 are searched.
  if (unlocked != gate || Save().GetWorldMapKeys(IDWorldMap) >= gate - 1) {
    LevelFindKey = unlocked;
    return;
  }
  // Other gates stand after their group, but the last one stands on the group's last level.
  const bool isLastGate = (IDWorldMap == 1 && gate == GameData::TOTAL_LEVEL_WORLD1) ||
                          (IDWorldMap == 2 && gate == GameData::TOTAL_LEVEL_WORLD2);
  const int last = isLastGate ? gate : gate - 1;
  // If no key in the group is missing, LevelFindKey keeps its old value. At the last gate, an
  // unplayed gate level takes precedence over earlier gaps.
  if (const auto missing = FirstMissingKey({IDWorldMap, last - kLevelsPerGroup + 1, last})) {
    LevelFindKey = isLastGate && Save().GetLevelStage(IDWorldMap, gate) == 0 ? gate : *missing;
  }
}

bool CheckFullKeyGroup(int level) {
  const LevelRange group = GroupOf(level);
  LevelStartGroupKey = group.first;
  LevelEndGroupKey = group.last;
  // Compares the world's whole key count, not just this group's: level 15 needs 20 keys. The group
  // bounds are written even when the answer is false.
  return Save().GetWorldMapKeys(IDWorldMap) >= group.last;
}

int GetCurrentKeyRes(int IDRes) {
  if (!kRestaurantLevels.Has(IDRes)) return 0;
  int keys = Save().GetWorldMapKeys(1) + Save().GetWorldMapKeys(2);
  // Keys of both worlds form one pool that fills restaurants in order. With 45 keys, restaurant 3
  // has 45 - 10 - 20 = 15 of its 30.
  for (int earlier = 1; earlier < IDRes; ++earlier) keys -= kRestaurantLevels[earlier].Count();

  const int needed = kRestaurantLevels[IDRes].Count();
  StatusAllRes = {};
  // Opens the next restaurant too once this one is full. Restaurant 7 fills at most 8 entries,
  // which fit the 9 there are.
  std::fill_n(StatusAllRes.begin(), keys >= needed ? IDRes + 1 : IDRes, 1);
  const bool isLast = !kRestaurantLevels.Has(IDRes + 1);
  return std::max(isLast ? keys : std::min(keys, needed), 0);
}

void SetLevelStartEndGroup(int currentLevel) {
  const int level = currentLevel == 0 ? LevelFindKey : currentLevel;
  IDResTracking = TrackedRestaurant(level);
  // Analytics have their own groups: level 10 counts as one of "11 to 21".
  LevelStartGroup = GroupOf(level + 1).first;
  // Neighbouring groups share a bound, as 21 ends one and starts the next.
  LevelEndGroup = LevelStartGroup + kLevelsPerGroup;
}

bool CheckFullStarGroup(int level) { return HasAllStars(GroupOf(level)); }

bool CheckFullStarRes(int IDRes) {
  return kRestaurantLevels.Has(IDRes) && kRestaurantLevels[IDRes].world == IDWorldMap &&
         HasAllStars(kRestaurantLevels[IDRes]);
}

// Each range names its own world, so the answer does not depend on IDWorldMap.
bool CheckFullLevel() { return std::ranges::all_of(kBonusLevelNeeds, HasAllStars); }

}  // namespace game::GameSetting
