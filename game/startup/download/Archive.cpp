/*
 * Builds the descriptions of the zip archives that can be fetched, and works out from the
 * preferences and the data folder what state each is in. The first entry of versions is the
 * archive's own key and the only one that the checks read, so every builder must put it first.
 * Installation writes the keys once an archive is in place; here they are only read or deleted.
 */
#include "game/startup/download/Archive.h"

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/startup/download/ListUrl.h"
#include "platform/Device.h"

namespace game {

namespace {

/// The bundles are a few megabytes, which even a poor line brings in a few minutes.
constexpr float kBundleTimeout = 15 * 60;

}  // namespace

Archive Archive::Map2() {
  // The map's zip also holds res5, so that restaurant's key is listed second: installing the map
  // records both versions.
  return {.url = ListUrl::UrlBundleMap2(),
          .file = "map2.zip",
          .bundles = {"map2", "res5"},
          .versions = {{"ZN_BundleMap2_300", GameSetting::versionBundleMap2},
                       Restaurant(GameConstan::IDRes5).versions.front()},
          .timeout = kBundleTimeout};
}

Archive Archive::Restaurant(int idRes) {
  const std::string bundle = fmt::format("res{}", idRes);
  return {.url = ListUrl::UrlBundleRes(idRes),
          .file = bundle + ".zip",
          .bundles = {bundle},
          .versions = {{fmt::format("ZN_BundleRes{}_300", idRes),
                        GameSetting::versionBundleRes[idRes]}},
          .timeout = kBundleTimeout};
}

Archive Archive::Decorate2() {
  return {.url = ListUrl::UrlBundleDecorate2(),
          .file = "decorate2.zip",
          .bundles = {"decorate2"},
          .versions = {{"ZN_BundleDecorate20", GameSetting::versionBundleDeco2}},
          .timeout = kBundleTimeout};
}

Archive Archive::Database(std::string url, std::string version) {
  constexpr float kTimeout = 15;
  constexpr uint64_t kMostBytes = 8 << 20;  // The shipped tables come to 1 MB.
  // The name comes back from the save, which must not be able to point it at another file.
  const std::filesystem::path name = std::filesystem::path{GameConstan::dataName}.stem();
  // stem() drops the folders and the last extension, so a/b.json would give b.zip.
  return {.url = std::move(url),
          .file = name.string() + ".zip",
          .tableFolder = "Database",
          .versions = {{DatabaseVersionKey(), std::move(version)}},
          .timeout = kTimeout,
          .mostBytes = kMostBytes};
}

bool Archive::IsCurrent() const {
  const auto& [key, wanted] = versions.front();
  return IsInstalled() && Prefs::GetString(key) == wanted;
}

// With no bundles all_of is true, so for the database the key alone decides.
bool Archive::IsInstalled() const {
  const auto isThere = [](const std::string& bundle) {
    return std::filesystem::exists(Files::DataFolder() / bundle);
  };
  return Prefs::HasKey(versions.front().key) && std::ranges::all_of(bundles, isThere);
}

// The files stay where they are; without the key both checks turn false.
void Archive::Forget() const { Prefs::DeleteKey(versions.front().key); }

// An update of the game changes this key, so the tables fetched before it count as not installed.
std::string DatabaseVersionKey() { return "VersionDB" + platform::Device::AppVersion(); }

}  // namespace game
