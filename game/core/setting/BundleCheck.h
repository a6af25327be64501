#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Bundle;
}  // namespace engine

namespace game {

/// Loads, while it is open, all that the game can load of a downloaded bundle: every atlas with its
/// pages, skeleton and template, and whatever a `BundleFolderCheck` reads. Demands first each file
/// that a `BundleNeeds` names for a bundle of that `name`, such as "map2". A bundle that passes
/// cannot crash or freeze the game later. Throws with the first fault.
void CheckBundle(const engine::Bundle& bundle, std::string_view name);

/// Teaches `CheckBundle` a file that a bundle must hold, as a file-scope object of the area that
/// loads it: `path` is its path in the content, such as "towns/map2/World2.xml". Without it the
/// screen that it makes would stay black, however sound the rest of the bundle is.
struct BundleNeeds {
  BundleNeeds(std::string_view bundle, std::string path);
};

/// What a bundle of that name must hold, in the order taught.
std::vector<std::string> NeedsOf(std::string_view bundle);

/// Teaches `CheckBundle` a kind of XML file of the area that reads it, such as the towns of the
/// map, as a file-scope object there: `check` gets the name without "FOLDER/" and ".xml", and
/// throws on a fault.
struct BundleFolderCheck {
  BundleFolderCheck(std::string_view folder, std::function<void(const std::string& name)> check);
};

/// Where a bundle that failed is kept until a good one replaces it.
inline constexpr std::string_view kRefusedEnding = ".refused";

/// Opens a downloaded bundle, checked once a run. One that does not open or does not pass is set
/// aside as NAME followed by `kRefusedEnding`, so that it counts as missing and is fetched again,
/// and gives null.
std::unique_ptr<engine::Bundle> OpenDownloadedBundle(const std::filesystem::path& file);

/// Counts the file, as it is now, as checked for the rest of the run.
void MarkBundleChecked(const std::filesystem::path& file);

}  // namespace game
