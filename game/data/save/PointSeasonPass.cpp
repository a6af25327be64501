/*
 * Works out the season tier afresh from the point total each time, by paying the table's costs in
 * order, so no tier is saved beside the points. A preference remembers the tier last celebrated;
 * adding points compares the two, and a celebration raises the flag and that preference together.
 */
#include "game/data/save/PointSeasonPass.h"

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/PlayerPrefKey.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game::PointSeasonPass {
namespace {

using namespace engine;
using ConnectDB::LasGiftSSPData;
using ConnectDB::SeasonPassData;

void Celebrate(int shownTier) {
  isUnlockNextLevel = true;
  Prefs::SetInt(PlayerPrefKey::SSP_LEVEL_WHEN_STARTGAME, shownTier);
}

}  // namespace

int Point() { return DataManager::GetDataModel().dataSeasonPass.SSP_POINT; }

void PlusPoint(int points) {
  DataManager::GetDataModel().dataSeasonPass.SSP_POINT += points;
  const int tier = GetCurrentLevel();
  const int shownTier = Prefs::GetInt(PlayerPrefKey::SSP_LEVEL_WHEN_STARTGAME);
  if (shownTier < tier) {
    Log::Info("da cong point du de unlock");
    Celebrate(tier);
  } else if (shownTier == tier && !LasGiftSSPData.empty() && LasGiftSSPData[0].ID == tier + 1) {
    const bool giftEarned = GetCurrentPoint(tier + 1) >= LasGiftSSPData[0].Point;
    Celebrate(giftEarned ? tier + 2 : tier + 1);
  }
}

int GetCurrentLevel() {
  int tier = 0;
  int left = Point();
  // With costs of 5 and 10, 12 points pay tier 1 and the 7 left stop at tier 2. Without the
  // `contains` check, a missing row that costs 0 would keep this loop going forever.
  while (SeasonPassData.contains(tier + 1) && left >= GetPoinLevel(tier + 1)) {
    left -= GetPoinLevel(++tier);
  }
  return tier;
}

int GetCurrentPoint(int tiers) {
  int left = Point();
  for (int tier = 0; tier < tiers; ++tier) left -= GetPoinLevel(tier);
  return left;
}

int GetPoinLevel(int level) {
  if (SeasonPassData.contains(level)) return SeasonPassData.at(level).Point;
  return LasGiftSSPData.empty() ? 0 : LasGiftSSPData[0].Point;
}

}  // namespace game::PointSeasonPass
