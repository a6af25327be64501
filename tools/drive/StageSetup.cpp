/*
 * Fills the save as if a player had got as far as a given stage, and starts the level there.
 * PrepareSaveFor finishes the worlds before it, wins the levels and stages that lead up to it,
 * buys the upgrades hinted at so far and marks the lessons as seen. PrepareMapFor adds what the
 * map needs, while GoToStage goes on to ReadyStage, which loads managers, downloads and tables.
 * All of it writes to the game's global save, preferences and settings. Stars and keys are added
 * to what the save holds, so a second pass over the same save counts them again.
 */
#include "tools/drive/StageSetup.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"
#include "game/startup/download/Archive.h"
#include "game/startup/start/DeviceSetup.h"
#include "tools/drive/Driver.h"

namespace tools {
namespace {

using namespace game;
using namespace PlayerPrefKey;

/// What a level may stop to teach, whichever level it is.
constexpr const char* kLessons[] = {
    TUTORIAL_BURN,       TUTORIAL_TIPS,      TUTORIAL_MAX_COMBO, TUTORIAL_HEART,
    TUTORIAL_NEED_CUS,   TUTORIAL_NEED_TIME, TUTORIAL_NEED_SC,   INSTRUCTION_DISH_TUTORIAL,
    TUT_NOBURN,          TUT_NOTRASH,        TUT_NOCUSLEAVE,     TUTORIAL_UPGRADE,
    TUTORIAL_NEXT_LEVEL, TUTORIAL_LEVEL11,
};

DataManager& Save() { return DataManager::GetInstance(); }

// Asks for a level far beyond the end and lets CapLevel bring it down to the world's last one.
int LevelsOf(int world) { return GameData::CapLevel(world, INT_MAX); }

// `stage` is how many stages are won, each worth one star. Zero leaves the level untouched.
void WinUpTo(int world, int level, int stage) {
  if (stage == 0) return;
  Save().SetLevelStage(world, level, stage);
  Save().GetDataCurrency().TotalStars += stage;
  // One key for the level, however far past the key's stage it was won.
  if (stage >= ConnectDB::GetKeyLevel(level, world)) Save().AddWorldmapKeys(world, 1);
}

/// Opens the world as far as `level`, with the key of every level before it.
void Reach(int world, int level) {
  // Earlier levels are won just as far as the stage that gives their key, not to their last.
  for (int earlier = 1; earlier < level; ++earlier) {
    WinUpTo(world, earlier, ConnectDB::GetKeyLevel(earlier, world));
  }
  // `level` may lie one past the end, which is how PrepareSaveFor asks for a finished world. With
  // 40 levels it passes 41: the loop above wins all 40, and the cap stops this one at 40.
  for (int each = 1; each <= GameData::CapLevel(world, level); ++each) {
    Save().SetTutorial(GameSetting::LevelTutorialKey(world, each), 1);
    Save().GetDataRes(RestaurantOfLevel(world, each)).UnlockRes = "ok";
  }
  constexpr int kGroup = GameData::kLevelsPerGroup;
  DataWorldmap& map = Save().GetDataWorld(world);
  map.UnlockState = GameData::CapLevel(world, level);
  // The first level of the next group, kept within the world. If a group had 10 levels, level 10
  // would give 11 and level 14 would give 21; the loop below would open gate 11 for level 14 and
  // none for level 10.
  map.KeyUnlock = GameData::CapLevel(world, (level - 1) / kGroup * kGroup + kGroup + 1);
  for (int gate = kGroup + 1; gate <= level; gate += kGroup) {
    engine::Prefs::SetInt(fmt::format("Unlock{}{}", world, gate), 1);
  }
}

void BuyHintedUpgrades(StageId due) {
  const int restaurant = RestaurantOfLevel(due.world, due.level);
  for (const UpgradeHint& hint : HintsUpTo(due)) {
    // An item can be hinted at several times, and not in rising order, so the highest level wins:
    // hints of 3 and then 2 leave 3.
    const int owned = Save().GetItemUpgradeData(restaurant, hint.item);
    Save().SetItemUpgradeData(restaurant, hint.item, std::max(owned, hint.level));
  }
}

/// As if it had been downloaded. Links to the built bundles cost nothing, however large they are.
void Install(const Archive& archive) {
  namespace fs = std::filesystem;
  for (const std::string& bundle : archive.bundles) {
    // Absolute, because a link's relative target would be looked up from the link's own folder.
    const fs::path built = fs::absolute(Resources::Folder() / "../downloads" / bundle);
    if (!fs::exists(built)) continue;
    // Creating a link fails where the name is taken. Removing an old link leaves the file it
    // points to alone, and removing nothing is no error.
    fs::remove(Files::DataFolder() / bundle);
    fs::create_symlink(built, Files::DataFolder() / bundle);
  }
  for (const auto& [key, wanted] : archive.versions) Prefs::SetString(key, wanted);
}

void InstallDownloadsOf(StageId stage) {
  const int restaurant = RestaurantOfLevel(stage.world, stage.level);
  // Restaurant IDRes5 needs only the Map2 archive; those after it need their own as well, and
  // those before it need neither.
  if (restaurant >= GameConstan::IDRes5) Install(Archive::Map2());
  if (restaurant > GameConstan::IDRes5) Install(Archive::Restaurant(restaurant));
}

}  // namespace

std::vector<UpgradeHint> HintsUpTo(StageId due) {
  const int restaurant = RestaurantOfLevel(due.world, due.level);
  std::vector<UpgradeHint> hints;
  for (int stage = 1; stage <= GameData::kLastStage; ++stage) {
    const std::string table = fmt::format("GamePlay{}{}", restaurant, stage);
    if (!Resources::Exists(fmt::format("tables/{}.json", table))) continue;
    const auto rows = ConnectDB::ReadTable<ConnectDB::RowsById<TableGameplay>>(table);
    for (const auto& [level, row] : rows.value()) {
      // Earlier levels count as far as the save says they were won, so the save must be filled
      // first. The due level counts up to and including the due stage, and later levels not at
      // all. For level 7, stage 2, a level 5 won to stage 1 gives its hints of stage 1, and level
      // 7 those of stages 1 and 2.
      const bool isPlayed = level < due.level ? stage <= Save().GetLevelStage(due.world, level)
                                              : level == due.level && stage <= due.stage;
      if (!isPlayed) continue;
      std::ranges::copy(ConnectDB::ParseUpgradeHints(row.NeedToUpgrade), std::back_inserter(hints));
    }
  }
  return hints;
}

void PrepareSaveFor(StageId stage) {
  RequireStage(stage);
  GameSetting::IDWorldMap = stage.world;
  for (int world = 1; world < stage.world; ++world) Reach(world, LevelsOf(world) + 1);
  Reach(stage.world, stage.level);
  // The stage itself is still to be played: for stage 3 the first two are won, for stage 1 none.
  WinUpTo(stage.world, stage.level, stage.stage - 1);
  if (stage.stage > 1) GameData::OnSetLevelUnlock(stage.world, stage.level + 1);
  // Comes after the wins above, which HintsUpTo reads back from the save.
  BuyHintedUpgrades(stage);

  for (const char* lesson : kLessons) Save().SetTutorial(lesson, 1);
  // Like the lessons, today's login calendar is behind such a player.
  Prefs::SetString(PlayerPrefKey::TIME_LOGIN, WallClock::Now().ToString());
  if (stage.world > 1) Save().SetTutorial(TUTORIAL_NEW_COIN, 1);
  ConnectDB::LoadInfoBosster();
  // One past the level, with world 1's levels added in a later world: level 3 of world 1 gives 4,
  // and level 3 of world 2 gives 44 if world 1 has 40 levels.
  GameData::SetTutorialBoostUsingTestbtn(stage.level + (stage.world > 1 ? LevelsOf(1) : 0) + 1);
}

void PrepareMapFor(StageId stage) {
  PrepareSaveFor(stage);
  Prefs::SetInt("WorldMap", stage.world);
  if (stage.world > 1) Save().GetDataWorld(1).RewardWorld = 1;
}

void ReadyStage(StageId stage) {
  Instantiate("Managers");
  OnCheckIPADDevice(Screen::Size());
  GameSetting::maxLevelWorld = LevelsOf(stage.world);
  ConnectDB::LoadInfoVersion();
  InstallDownloadsOf(stage);
  ConnectDB::InitStar();
  ConnectDB::LoadDataGame();
  GameSetting::LoadJsonTutorials();
  SelectStage(stage);
}

void GoToStage(Driver& driver, StageId stage) {
  // Asked here as well as in PrepareSaveFor, so that a stage is refused before the driver starts a
  // scene for it.
  RequireStage(stage);
  driver.StartAt(kLevelScene);
  PrepareSaveFor(stage);
  ReadyStage(stage);
  driver.WaitFor([] { return Scenes::ActiveIndex() == kLevelScene; }, 1);
}

}  // namespace tools
