/*
 * Works out which levels are open and how long a customer waits, from the save, the preferences
 * and the running level's settings. Worlds count their levels from 1, and `kLevelCounts` both caps
 * a world's level and turns a number that runs across worlds into a world and a level.
 * `OnGetTimeWait` is more than a query: it can mark the patience boost as used.
 */
#include "game/core/GameData.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/Common.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"

namespace game::GameData {
namespace {

constexpr Numbered<int, 3> kLevelCounts{TOTAL_LEVEL_WORLD1, TOTAL_LEVEL_WORLD2, TOTAL_LEVEL_WORLD3};
constexpr int kBoostsWithTutorials[] = {1, 3, 4, 5, 6, 10, 11};
constexpr int kPatienceBoost = BoostNumber(BOOST_TYPE::BOOST12);
constexpr char kSubscriber[] = "isSubscriber";

/// In percent.
float CharacterPatience() {
  using PlayerPrefKey::DELTA_CUSTOMER_PATIENCE_BURGER;
  // One constant serves twice: as the value that marks this bonus as chosen, and as the key that
  // holds its percentage.
  if (Prefs::GetString(PlayerPrefKey::TYPE_USE_BURGER) != DELTA_CUSTOMER_PATIENCE_BURGER) return 0;
  return Prefs::GetNumber(DELTA_CUSTOMER_PATIENCE_BURGER);
}

/// In percent. The first call in a level counts the boost as used.
float UsePatienceBoost() {
  if (!GameSetting::useBoost12) return 0;
  // `exchange` returns the old flag while setting it, so a second customer finds true and the
  // boost isn't counted again.
  if (!std::exchange(GameSetting::isUseBoost[kPatienceBoost], true)) {
    ++GameSetting::numUseBoost;
    GameSetting::CheckNumUseBoost();
  }
  return GameSetting::valueBoost[kPatienceBoost];
}

}  // namespace

int CapLevel(int mapId, int level) {
  return kLevelCounts.Has(mapId) ? std::min(level, kLevelCounts[mapId]) : level;
}

int OnGetLevel(int mapId) {
  DataManager& save = DataManager::GetInstance();
  const int world = mapId == 0 ? GameSetting::IDWorldMap : mapId;
  const int unlocked = save.GetWorldmapLevels(world);
  if (unlocked == TOTAL_LEVEL_WORLD1 && save.GetWorldMapKeys(1) == TOTAL_LEVEL_WORLD1) {
    OnSetLevelUnlock(1, TOTAL_LEVEL_WORLD1);
  }
  return CapLevel(world, unlocked);
}

void OnSetLevelUnlock(int mapId, int levelUnlock) {
  // Takes the number as given: it is neither capped here nor compared with the level reached
  // before.
  DataManager::GetInstance().GetDataWorld(mapId).UnlockState = levelUnlock;
}

std::string userFacebookEmail() { return Prefs::GetString(PlayerPrefKey::USER_FACEBOOK_EMAIL); }

bool isSubscriber() { return Prefs::HasKey(kSubscriber); }

void isSubscriber(bool subscribed) {
  if (subscribed) {
    Prefs::SetInt(kSubscriber, 1);
  } else {
    // The key's presence is the answer, so a stored 0 would still mean subscribed.
    Prefs::DeleteKey(kSubscriber);
  }
}

std::string URL_SUBCRIBE() { return Settings::Get("SubscribeUrl", ""); }

bool CheckUnlockLevel(int lvUnlock) {
  int world = 1;
  // 215 loses 90, then 120, and becomes level 5 of world 3. The last world keeps the excess: 301
  // becomes level 91 there, which the cap of 90 never reaches.
  while (kLevelCounts.Has(world + 1) && lvUnlock > kLevelCounts[world]) {
    lvUnlock -= kLevelCounts[world++];
  }
  return OnGetLevel(world) >= lvUnlock;
}

float OnGetTimeWait() {
  float seconds = GameSetting::TIME_CUS;
  if (GameSetting::IDRestaurant == GameConstan::IDRes1) {
    seconds += Common::Res1_DecoFlower_Bonus + Common::Res1_DecoChair_Bonus;
  }
  // The percentages are added together, then applied to the base with its decorations: 40 seconds
  // with 10 and 20 percent make 52.
  return seconds + seconds * (CharacterPatience() + UsePatienceBoost()) / 100;
}

void SetTutorialBoostUsingTestbtn(int level) {
  for (const int boost : kBoostsWithTutorials) {
    // A boost unlocked at level 10 is skipped for `level` 10 and handled for 11.
    if (GameSetting::lvUnlockBoost[boost] >= level) continue;
    const std::string tutorial = PlayerPrefKey::TUTORIAL_BOOST + std::to_string(boost);
    // Must be asked before `SetTutorial` below, or the gift would never be given; a second run
    // gives nothing more.
    if (!GameSetting::HasTutorial(tutorial)) {
      DataManager::GetInstance().GetDataCurrency().AddBooster(BoostOfNumber(boost),
                                                              DEFAULT_BOOST_QUANTITY);
    }
    GameSetting::SetTutorial(tutorial);
  }
}

}  // namespace game::GameData
