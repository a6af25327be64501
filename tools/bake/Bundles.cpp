/*
 * Decides from the first two folders of a path whether content belongs to a bundle, and whether
 * that bundle ships with the build or is downloaded.
 */
#include "tools/bake/Bundles.h"

#include <algorithm>

#include "engine/base/Parse.h"
#include "engine/storage/Files.h"
#include "tools/bake/Files.h"

namespace tools {
namespace {

constexpr BundleRule kBundles[] = {
    {"res2", true},  {"res3", true},  {"res4", true},  {"res5", false},
    {"res6", false}, {"res7", false}, {"map2", false}, {"decorate2", false},
};
constexpr std::string_view kBundledKinds[] = {"art",       "skeletons", "templates", "towns",
                                              "particles", "animators", "sound"};

}  // namespace

std::string BundleRule::Path() const {
  return std::string{shipped ? "content/bundles/" : "downloads/"}.append(name);
}

const BundleRule* BundleOf(std::string_view source) {
  const std::vector<std::string_view> folders = engine::Split(source, "/");
  // "art/res2/food" belongs to res2, while "text/res2/food" is loose for its kind and "art/food"
  // for its second folder.
  if (folders.size() < 2 || std::ranges::count(kBundledKinds, folders[0]) == 0) return nullptr;
  const BundleRule* rule = std::ranges::find(kBundles, folders[1], &BundleRule::name);
  // The pointer is into the constant table, so callers may keep it and never free it.
  return rule == std::end(kBundles) ? nullptr : rule;
}

// The archive is written as a file and read back to get its bytes.
std::string ZipBytes(const engine::Zip::Entries& entries) {
  const engine::Files::TemporaryFolder folder;
  engine::Zip::Write(folder / "archive", entries);
  return ReadBytes(folder / "archive");
}

}  // namespace tools
