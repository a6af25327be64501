#include "game/qa/DeletePrefs.h"

#include <charconv>

#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/map/ManageLevel.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(DeletePrefs);

namespace {

constexpr int kLevelsToAGate = 10;
/// Announced, with a map that comes as an archive like the second's; none is on any device yet.
constexpr int kThirdWorld = 3;

std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

struct WorldRules {
  int id;
  int lastLevel;
  const char*
      archiveKey;  ///< The preference that says its map is on the device; none for the first.
};

constexpr WorldRules kWorlds[] = {
    {1, GameData::TOTAL_LEVEL_WORLD1, nullptr},
    {2, GameData::TOTAL_LEVEL_WORLD2, "ZN_BundleMap2_300"},
};

}  // namespace

int DeletePrefs::GateLevel(int level) {
  if (level % kLevelsToAGate == 0) return level;
  if (level % kLevelsToAGate == 1) return level - 1;
  return (level / kLevelsToAGate + 1) * kLevelsToAGate;
}

bool DeletePrefs::MapOnDevice(int world) {
  const auto rules = std::ranges::find(kWorlds, world, &WorldRules::id);
  return rules != std::end(kWorlds) &&
         (!rules->archiveKey || engine::Prefs::HasKey(rules->archiveKey));
}

void DeletePrefs::DeleteKey() {
  if (!txtLevel->Text().empty() && !txtRank->Text().empty()) {
    const std::optional<int> level = ReadInt(txtLevel->Text()), rank = ReadInt(txtRank->Text());
    // A mistyped number stops the whole order, the key with it: the tester sees the fields still
    // filled and can mend them, rather than find a preference gone and no stars set.
    if (!level || !rank) return;
    if (*rank > 0) {
      DataManager::GetInstance().SetLevelStage(
          GameSetting::IDWorldMap > 0 ? GameSetting::IDWorldMap : 1, *level, *rank - 1);
    }
  }
  if (!txtKey->Text().empty() && engine::Prefs::HasKey(txtKey->Text()))
    engine::Prefs::DeleteKey(txtKey->Text());
  for (InputField* field : {&*txtLevel, &*txtRank, &*txtKey}) field->SetText("");
}

void DeletePrefs::Unlock() {
  const std::optional<int> level = ReadInt(txtLevel->Text()), worldId = ReadInt(txtRank->Text());
  if (!level || !worldId || *level < 1) return;

  // The progress is written before the map is asked for, so that a world whose map has not been
  // downloaded yet opens at that level once it has.
  GameSetting::IDWorldMap = *worldId;
  engine::Prefs::SetInt("WorldMap", *worldId);
  DataWorldmap& world = DataManager::GetInstance().GetDataWorld(*worldId);
  world.UnlockState = *level;
  const int gate = GateLevel(*level);
  GameData::SetTutorialBoostUsingTestbtn(*level);
  world.TotalKeys = *level - 1;

  const auto rules = std::ranges::find(kWorlds, *worldId, &WorldRules::id);
  const bool hasMap = rules != std::end(kWorlds) || *worldId == kThirdWorld;
  if (hasMap && !MapOnDevice(*worldId)) return;  // The popup stays, to try again once it is.
  if (rules != std::end(kWorlds)) {
    if (gate <= rules->lastLevel) world.KeyUnlock = std::min(gate + 1, rules->lastLevel);
    if (const Ref<UIMapHandle> map = UIMapHandle::Instance) {
      map->LoadingMap(rules->id);
    } else if (UIController::Instance) {
      UIController::LoadingMap(rules->id);
    }
  }
  EffectUnlock();
  Close();
}

void DeletePrefs::EffectUnlock() {
  if (const Ref<ManageLevel> map = ManageLevel::Instance) map->ResetKey();
}

}  // namespace game
