#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Bundle;
}  // namespace engine

namespace game {

/// Loads, while it is open, all that the game can load of a downloaded bundle: every atlas with its
/// pages, skeleton and template, and whatever a `BundleFolderCheck` reads. A bundle that passes
/// cannot crash or freeze the game later. Throws with the first fault.
void CheckBundle(const engine::Bundle& bundle);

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
