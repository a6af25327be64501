/*
 * Turns the highest level in the stored summary into unlocked worlds and a world to start in.
 * Levels are counted across worlds, so the second world's begin after the last of the first.
 */
#include "game/startup/start/CloudSummary.h"

#include "engine/base/Parse.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameData.h"

namespace game {

using namespace engine;
using GameData::TOTAL_LEVEL_WORLD1;
using GameData::TOTAL_LEVEL_WORLD2;

std::optional<int> TakeCloudSummary() {
  const std::optional<Json> summary = Json::TryParse(Prefs::GetString("SYNC_DATA_CLOUD", "{}"));
  if (!summary) return std::nullopt;
  // Deleted before the level is read, so a summary without a usable level is not tried again.
  for (const char* key : {"IS_NEED_CHOICE_SYNC", "SYNC_DATA_CLOUD", "SYNC_DATA_CLOUD_DELKEY",
                          "SYNC_LAST_TIME_CLOUD"}) {
    Prefs::DeleteKey(key);
  }

  const std::string levelAndStage = (*summary)["MAX_LEVEL"].Text();
  // "12-3" gives 12. Without a dash, find returns npos and the whole text is taken.
  const std::optional<int> level = ToInt(levelAndStage.substr(0, levelAndStage.find('-')));
  if (!level) return std::nullopt;
  if (*level <= TOTAL_LEVEL_WORLD1) return 1;

  Prefs::SetInt("CurentKey1", TOTAL_LEVEL_WORLD1);
  Prefs::SetString("UnlockWorld2", "ok");
  // If the worlds had 100 and 80 levels, 101 would open the second and 181 the third.
  if (*level > TOTAL_LEVEL_WORLD1 + TOTAL_LEVEL_WORLD2) {
    Prefs::SetInt("CurentKey2", TOTAL_LEVEL_WORLD2);
    Prefs::SetString("UnlockWorld3", "ok");
  }
  return 2;  // The third world has no map to start on.
}

}  // namespace game
