#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/core/RunValue.h"

namespace game {

/// What an open bundle holds of one kind. A short name gives the path to load:
///   imgBread->SetSprite(GameSetting::listSpriteRes["bread_2"]);
struct BundleIndex {
  /// Throws if the bundle has no such thing.
  const std::string& operator[](std::string_view name) const;
  bool Has(std::string_view name) const { return paths.contains(name); }

  std::map<std::string, std::string, std::less<>> paths;
};

/// Content that is open only while it is needed: at most one restaurant, the second world's map
/// and the second decoration area.
namespace GameSetting {

inline auto& listSpineRes = RunValue<BundleIndex>();  ///< Skeletons.
inline auto& listSpriteRes = RunValue<BundleIndex>();
inline auto& listObjRes = RunValue<BundleIndex>();  ///< Templates.
inline auto& listAudioRes = RunValue<BundleIndex>();

/// Opens the restaurant's bundle, unless it is the open one. If that fails, none is open.
void CheckLoadBundleRes(int idRes);
/// The same, even if it is open already.
void LoadBundleRes(int idRes);
bool IsRestaurantBundleOpen();
/// A newer file of the bundle of that name, such as "res6", has been put in place: its next
/// opening reads it. What is shown from the old one meanwhile stays as it is.
void BundleReplaced(std::string_view name);

inline auto& listSpriteMap2 = RunValue<BundleIndex>();

/// Does nothing until the file has been downloaded.
void LoadBundleMap2(std::string_view bundlepack = "map2");
void ClearCacheMap2();
bool IsMap2BundleOpen();

/// Folders of sprites.
inline auto& lstSpriteAtlasDecorateBundle2 = RunValue<BundleIndex>();

/// Only area 2 has a bundle.
void LoadBundleDecorate(int idbundelPack);
void ClearCacheResort();
bool IsResortBundleOpen();

}  // namespace GameSetting
}  // namespace game
