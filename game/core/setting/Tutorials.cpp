/*
 * Decides which tutorials are due for the current level and remembers which are done.
 * `LoadJsonTutorials` fills the shared script list, which `FindLevelTutorial` searches by the
 * current world and level, so both the load and the choice of level must come before
 * `LoadTutorials`.
 */
#include "game/core/setting/Tutorials.h"

#include <algorithm>

#include "game/core/CoreSignals.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/TutorialScript.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/TableFile.h"

namespace game::GameSetting {
namespace {

/// By `Condition_Level`.
constexpr Numbered<const char*, kConditionNoLeave> kConditionTutorials{
    PlayerPrefKey::TUT_NOTRASH, PlayerPrefKey::TUT_NOBURN, PlayerPrefKey::TUT_NOCUSLEAVE};

/// The current level's number in the script. The last level of world 1 has none.
std::optional<int> ScriptLevel() {
  if (IDWorldMap == 1 && Num_Levels < GameData::TOTAL_LEVEL_WORLD1) return Num_Levels;
  // World 2 continues the count of world 1: its level 1 is `TOTAL_LEVEL_WORLD1` + 1.
  if (IDWorldMap == 2 && Num_Levels > 0) return Num_Levels + GameData::TOTAL_LEVEL_WORLD1;
  return std::nullopt;
}

}  // namespace

bool HasTutorial(std::string_view key) { return DataManager::GetInstance().GetTutorial(key) != 0; }

void SetTutorial(std::string_view key, int state) {
  DataManager::GetInstance().SetTutorial(key, state);
  // Sent after the save, so a listener that calls `HasTutorial` sees the new state.
  Signals().tutorialCompleted(key);
}

std::string LevelTutorialKey(int world, int level) {
  return fmt::format("{}{}{}", PlayerPrefKey::TUTORIAL, world, level);
}

void LoadJsonTutorials() {
  // If the table cannot be read, the scripts loaded earlier stay.
  if (auto scripts = ConnectDB::ReadTable<std::vector<StepTut>>("Tutorials")) {
    myDeserializedCla.stepTuts = std::move(*scripts);
  }
}

// The result points into `myDeserializedCla`, so another `LoadJsonTutorials` can leave it
// dangling.
const StepTut* FindLevelTutorial() {
  const std::optional<int> level = ScriptLevel();
  if (!level) return nullptr;
  const auto script = std::ranges::find(myDeserializedCla.stepTuts, *level, &StepTut::Level);
  return script == myDeserializedCla.stepTuts.end() ? nullptr : &*script;
}

void LoadTutorials() {
  if (FindLevelTutorial() && !HasTutorial(LevelTutorialKey(IDWorldMap, Num_Levels))) {
    Signals().levelTutorialDue();
  }
  // `Has` comes first to keep a condition without a tutorial from being used as an index. This
  // check does not depend on the one above, so one level can raise both signals.
  if (kConditionTutorials.Has(Condition_Level) &&
      !HasTutorial(kConditionTutorials[Condition_Level])) {
    Signals().conditionTutorialDue();
  }
}

}  // namespace game::GameSetting
