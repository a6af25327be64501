#include "game/startup/start/VersionFile.h"

#include "engine/base/Parse.h"
#include "engine/storage/Json.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Stage.h"
#include "game/data/tables/ConnectDB.h"
#include "game/qa/CheatForQA.h"
#include "game/services/ads/AllAdsController.h"
#include "game/startup/download/Archive.h"

namespace game {
namespace {

constexpr float kDefaultCustomerDelay = 1.5f;

struct WantedVersion {
  std::string name;  ///< In the version file.
  std::string& value;
  std::string installedKey;
};

std::vector<WantedVersion> WantedVersions() {
  const auto keyOf = [](const Archive& archive) { return archive.versions.front().key; };
  std::vector<WantedVersion> all{
      {"bundlemap2", GameSetting::versionBundleMap2, keyOf(Archive::Map2())},
      {"bundleresort2", GameSetting::versionBundleDeco2, keyOf(Archive::Decorate2())}};
  for (int id = GameConstan::IDRes2; id <= GameConstan::IDRes7; ++id) {
    all.push_back({fmt::format("bundleres{}", id), GameSetting::versionBundleRes[id],
                   keyOf(Archive::Restaurant(id))});
  }
  return all;
}

/// Where nothing is installed, the wanted version stays as it is.
void WantWhatIsInstalled() {
  GameSetting::versionBundleDeco2 = "0";
  for (const WantedVersion& wanted : WantedVersions()) {
    wanted.value = Prefs::GetString(wanted.installedKey, wanted.value);
  }
}

}  // namespace

std::optional<VersionFile> VersionFile::Parse(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject() || json->Size() == 0) return std::nullopt;
  VersionFile file;
  for (const auto& [name, value] : json->AsObject()) file.values[name] = value.Text();
  return file;
}

void VersionFile::SetVersionInfo() const {
  WantWhatIsInstalled();
  for (const WantedVersion& wanted : WantedVersions())
    wanted.value = Text(wanted.name, wanted.value);

  GameSetting::OpenLoginFb = ToInt(Text("login_facbook")).value_or(0);
  AllAdsController::CheckIDAdmob(values);
  CheatForQA::isFlagTestbtn = ToInt(Text("flag_testbtn")).value_or(0);
  if (const auto consent = ToInt(Text("Polycy_remote"))) GameSetting::Polycy_remote = *consent;
  GameSetting::_timeDelayInitCus = ToFloat(Text("TimeDelayCus")).value_or(kDefaultCustomerDelay);
}

void VersionFile::LoadDefaultVersionBundle() {
  Log::Info("LoadDefaulVersionBundle");
  ConnectDB::LoadVersionBundle();
  WantWhatIsInstalled();
  AllAdsController::CheckIDAdmob();
}

std::string VersionFile::DatabaseVersion() const {
  return Text("db", Prefs::GetString(DatabaseVersionKey()));
}

std::string VersionFile::Text(const std::string& name, std::string fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace game
