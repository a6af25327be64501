/*
 * Reads the tables for languages, music, versions, testers and teams and copies their rows into
 * the global settings that the rest of the game reads. When neither the downloaded nor the shipped
 * copy of a table is usable, its settings keep the values they had. The music rows are kept after
 * the first read, so a later call copies the same rows again.
 */
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Rewards.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"
#include "platform/Device.h"

namespace game::ConnectDB {
namespace {

using namespace GameSetting;

auto& musicVolumes = RunValue<std::vector<TableVolumeMusic>>();

}  // namespace

void LoadCoutryLanguage() {
  const auto row = ReadTable<TableLanguage>("Language");
  if (!row) return;
  Language_English = row->English;
  Language_Vietnamese = row->Vietnamese;
  Language_French = row->French;
  Language_Japanese = row->Japanese;
  Language_German = row->German;
  Language_Spanish = row->Spanish;
  Language_Italian = row->Italian;
  Language_Korean = row->Korean;
  Language_Russian = row->Russian;
  Language_Thai = row->Thai;
  Language_Chinese = row->Chinese;
  Language_Indonesian = row->Indonesian;
}

void LoadVolumeMusic() {
  // The rows are matched to these targets by position, not by `ID`, so the order here must follow
  // the order of the list: the fifth row is the upgrade screen's.
  const std::array volumes{&VolumeMap,    &VolumeRes[1],  &VolumeRes[2],
                           &VolumeRes[3], &VolumeUpgrade, &VolumeRes[4],
                           &VolumeRes[5], &VolumeRes[6],  &VolumeRes[7]};
  if (ReadOnce(musicVolumes, "VolumeMusic", HasAtLeast(volumes.size())).empty()) return;
  // A `Volume` of 7 becomes 0.7.
  for (size_t i = 0; i < volumes.size(); ++i) *volumes[i] = musicVolumes[i].Volume / 10;
}

void LoadInfoVersion() {
  const auto row = ReadTable<TableVersion>("Version");
  if (!row) return;
  strVersion = row->Version;
  strTitle = row->Title;
  strContent = row->Content;
  strForce = row->ForceUpdate;
  strState = row->State;
  ratioGemUpdate = row->GemX;
}

void LoadVersionBundle() {
  std::map<std::string, std::string*> versions{{"bundlemap2", &versionBundleMap2},
                                               {"bundleresort2", &versionBundleDeco2}};
  for (const int id : GameConstan::lstIdRestaurant) {
    if (versionBundleRes.Has(id)) versions[fmt::format("bundleres{}", id)] = &versionBundleRes[id];
  }
  ReadTableJson("VersionBundle", [&](const Json& table) {
    // All names are checked before the first version is written. A download that lacks one of them
    // throws here with nothing changed, and the shipped table is then read instead.
    for (const auto& [name, version] : versions) Require(table[name].IsString(), name);
    for (const auto& [name, version] : versions) *version = table[name].AsString();
  });
}

void LoadInfoTestButton() {
  const auto testers = ReadTable<std::map<std::string, TableTestButton>>("TestButton");
  // No usable table and a device that is not listed end alike: the settings stay as they were and
  // the property says "user".
  const TableTestButton* row = testers ? FindRow(*testers, platform::Device::Id()) : nullptr;
  if (row) {
    StateTestButton = row->State;
    levelUlockTestbutton = row->LevelUnlock;
    isUserTest = true;
  }
  // Analytics know the property by this name, blank and all.
  Signals().userPropertyChanged("IS_TESTER ", row ? "tester" : "user");
}

void LoadDataCreateTeam() {
  const auto row = ReadTable<TableCreateTeam>("CreateTeam");
  if (!row) return;
  _gemCreateTeam = row->GemCreate;
  _maxMember = row->Member;
}

}  // namespace game::ConnectDB
