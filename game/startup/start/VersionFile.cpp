/*
 * Turns the host's version file into game settings. Parse keeps the short values of a JSON object
 * as texts, and SetVersionInfo spreads them over the wanted versions, the switches and the ads.
 * LoadDefaultVersionBundle is the way without a file. Both start from the installed versions, so a
 * name that the file leaves out does not ask for anything new.
 */
#include "game/startup/start/VersionFile.h"

#include "engine/base/Parse.h"
#include "engine/storage/Json.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Stage.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableRanges.h"
#include "game/qa/CheatForQA.h"
#include "game/services/ads/AllAdsController.h"
#include "game/startup/download/Archive.h"

namespace game {
namespace {

constexpr float kDefaultCustomerDelay = 1.5f;

// Ties a name in the file to its setting and to the preference that holds the installed version.
// `value` refers to the setting itself, so assigning through a const entry still changes
// GameSetting.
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

/// Nothing where the value is outside its range, with the reason logged.
template <class Number>
std::optional<Number> Within(std::string_view name, std::optional<Number> value) {
  // A missing value stays missing, and a name without a range passes unchecked. The caller chooses
  // what replaces nothing.
  const std::optional<ConnectDB::Range> range = ConnectDB::RangeOfVersionValue(name);
  if (!value || !range) return value;
  if (const std::optional<std::string> fault = range->Fault(static_cast<double>(*value))) {
    Log::Error("The version file's {}: the game's own value is kept", *fault);
    return std::nullopt;
  }
  return value;
}

/// Where nothing is installed, the wanted version stays as it is.
void WantWhatIsInstalled() {
  // Reset before the loop, so the second resort ends at "0" when it is not installed, while the
  // other entries keep the value they had.
  GameSetting::versionBundleDeco2 = "0";
  for (const WantedVersion& wanted : WantedVersions()) {
    wanted.value = Prefs::GetString(wanted.installedKey, wanted.value);
  }
}

}  // namespace

std::optional<VersionFile> VersionFile::Parse(std::string_view text) {
  if (text.size() > kMostBytes) return std::nullopt;
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject() || json->Size() == 0) return std::nullopt;
  VersionFile file;
  for (const auto& [name, value] : json->AsObject()) {
    std::string given = value.Text();
    if (given.size() <= kLongestValue) {
      file.values[name] = std::move(given);
    } else {
      Log::Error("The version file's \"{}\" is {} bytes long, and is ignored", name, given.size());
    }
  }
  return file;
}

void VersionFile::SetVersionInfo() const {
  // The installed versions go in first and serve as fallbacks: with "5" installed, a file that
  // says "6" makes 6 the wanted version, and a file without the name leaves 5.
  WantWhatIsInstalled();
  for (const WantedVersion& wanted : WantedVersions())
    wanted.value = Text(wanted.name, wanted.value);

  const auto number = [this](const char* name) { return Within(name, ToInt(Text(name))); };
  GameSetting::OpenLoginFb = number("login_facbook").value_or(0);
  AllAdsController::CheckIDAdmob(values);
  CheatForQA::isFlagTestbtn = number("flag_testbtn").value_or(0);
  // Unlike the switches that fall back to 0, this one keeps its current value when the file gives
  // no usable number.
  if (const auto consent = number("Polycy_remote")) GameSetting::Polycy_remote = *consent;
  GameSetting::_timeDelayInitCus =
      Within("TimeDelayCus", ToFloat(Text("TimeDelayCus"))).value_or(kDefaultCustomerDelay);
}

void VersionFile::LoadDefaultVersionBundle() {
  Log::Info("LoadDefaulVersionBundle");
  ConnectDB::LoadVersionBundle();
  // Comes after LoadVersionBundle so that the installed versions have the last word.
  WantWhatIsInstalled();
  AllAdsController::CheckIDAdmob();
}

// Falls back to the stored version when the file names no database.
std::string VersionFile::DatabaseVersion() const {
  return Text("db", Prefs::GetString(DatabaseVersionKey()));
}

std::string VersionFile::Text(const std::string& name, std::string fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace game
