/*
 * Opens and closes the content bundles, and keeps the indexes of short names in step with them.
 * Each bundle is owned by a pointer in `OpenBundles`, so resetting the pointer closes it, and its
 * indexes are emptied along with it. A load that fails therefore leaves no paths into a closed
 * bundle. Downloaded files go through `OpenDownloadedBundle`, while shipped ones are opened
 * directly.
 */
#include "game/core/setting/Bundles.h"

#include <stdexcept>

#include "engine/assets/Bundle.h"
#include "engine/storage/Files.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/BundleCheck.h"

namespace game {

const std::string& BundleIndex::operator[](std::string_view name) const {
  const auto found = paths.find(name);
  if (found == paths.end()) throw std::out_of_range{fmt::format("the bundle has no \"{}\"", name)};
  return found->second;
}

namespace GameSetting {
namespace {

constexpr PrefValue<int> kOpenRestaurant{"CurrentBundleRes"};
constexpr int kBundledDecorationArea = 2;

struct OpenBundles {
  std::unique_ptr<Bundle> myBundleRes;
  bool isRestaurantReplaced = false;  ///< Its file is newer than what is open.
  std::unique_ptr<Bundle> myBundleMap2;
  std::unique_ptr<Bundle> myBundleResort2;
};

OpenBundles& Open() { return PerRun<OpenBundles>(); }

bool IsShipped(int idRes) { return idRes >= GameConstan::IDRes2 && idRes <= GameConstan::IDRes4; }

/// The first world comes with the game; the rest is downloaded.
std::filesystem::path RestaurantFile(int idRes) {
  const std::string name = fmt::format("res{}", idRes);
  return IsShipped(idRes) ? Bundle::ShippedPath(name) : Files::DataFolder() / name;
}

}  // namespace

void CheckLoadBundleRes(int idRes) {
  // The saved number can outlast the bundle, for instance after a restart or a failed load, so it
  // counts only while a bundle is open.
  if (!IsRestaurantBundleOpen() || kOpenRestaurant != idRes || Open().isRestaurantReplaced)
    LoadBundleRes(idRes);
}

void LoadBundleRes(int idRes) {
  std::unique_ptr<Bundle>& bundle = Open().myBundleRes;
  // The old restaurant is closed before the new one is opened, so two are not open at once.
  bundle.reset();
  Open().isRestaurantReplaced = false;
  listSpineRes = listSpriteRes = listObjRes = listAudioRes = {};

  const std::filesystem::path file = RestaurantFile(idRes);
  bundle = IsShipped(idRes) ? Bundle::Open(file) : OpenDownloadedBundle(file);
  if (!bundle) return;
  listSpineRes.paths = bundle->Skeletons();
  listSpriteRes.paths = bundle->Sprites();
  listObjRes.paths = bundle->Templates();
  listAudioRes.paths = bundle->Clips();
  // Recorded only after a successful opening. After a failure the old number stays, but with no
  // bundle open the next `CheckLoadBundleRes` tries again.
  kOpenRestaurant = idRes;
}

bool IsRestaurantBundleOpen() { return Open().myBundleRes != nullptr; }

void BundleReplaced(std::string_view name) {
  // The map's and the resort's bundles are opened anew at each visit.
  if (IsRestaurantBundleOpen() && name == fmt::format("res{}", kOpenRestaurant.Get()))
    Open().isRestaurantReplaced = true;
}

void LoadBundleMap2(std::string_view bundlepack) {
  const std::filesystem::path file = Files::DataFolder() / bundlepack;
  // Returning before the clearing leaves a map bundle that is already open as it was.
  if (!std::filesystem::exists(file)) return;
  ClearCacheMap2();
  Open().myBundleMap2 = OpenDownloadedBundle(file);
  if (IsMap2BundleOpen()) listSpriteMap2.paths = Open().myBundleMap2->Sprites();
}

void ClearCacheMap2() {
  Open().myBundleMap2.reset();
  listSpriteMap2 = {};
}

bool IsMap2BundleOpen() { return Open().myBundleMap2 != nullptr; }

void LoadBundleDecorate(int idbundelPack) {
  if (idbundelPack != kBundledDecorationArea) return;
  const std::filesystem::path file = Files::DataFolder() / fmt::format("decorate{}", idbundelPack);
  if (!std::filesystem::exists(file)) return Log::Error("Khong ton tai File Bundle 2 => download");
  std::unique_ptr<Bundle>& bundle = Open().myBundleResort2;
  if (!bundle) bundle = OpenDownloadedBundle(file);
  // Filled once for each opening. If the opening failed, both stay empty and the next call tries
  // again.
  if (bundle && lstSpriteAtlasDecorateBundle2.paths.empty()) {
    lstSpriteAtlasDecorateBundle2.paths = bundle->Atlases();
  }
}

// The index must be emptied together with the bundle: `LoadBundleDecorate` fills it only when it
// is empty, and would otherwise keep the paths of the closed one.
void ClearCacheResort() {
  Open().myBundleResort2.reset();
  lstSpriteAtlasDecorateBundle2 = {};
}

bool IsResortBundleOpen() { return Open().myBundleResort2 != nullptr; }

}  // namespace GameSetting
}  // namespace game
