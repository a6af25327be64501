/*
 * Finds the content that the gallery tools work through. The two lists of names come from
 * Resources::List, while bundles are sought directly in two folders on disk.
 */
#include "tools/gallery/Catalogue.h"

#include "engine/assets/Atlas.h"
#include "engine/base/Problems.h"

namespace tools {

using namespace engine;
namespace fs = std::filesystem;

std::vector<std::unique_ptr<Bundle>> OpenAllBundles() {
  std::vector<std::unique_ptr<Bundle>> bundles;
  const fs::path& content = Resources::Folder();
  for (const fs::path& folder : {content / "bundles", content.parent_path() / "downloads"}) {
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception, so either may be missing.
    std::error_code absent;
    for (const fs::path& file : fs::directory_iterator{folder, absent}) {
      if (file.has_extension() || !fs::is_regular_file(file)) continue;
      // A bundle that fails to open is reported but stays in the list as a null entry.
      if (!bundles.emplace_back(Bundle::Open(file))) Problem("{} is damaged", file.string());
    }
  }
  return bundles;
}

std::vector<std::string> NamesOf(const std::string& kind) {
  std::vector<std::string> names;
  for (const fs::path path : Resources::List(kind)) {
    if (path.extension() == ".xml")
      names.push_back(path.lexically_relative(kind).replace_extension());
  }
  return names;
}

std::vector<std::string> SpriteFolders() {
  std::vector<std::string> folders;
  for (const std::string& path : Resources::List("art")) {
    if (auto folder = Atlas::FolderOf(path)) folders.push_back(std::move(*folder));
  }
  return folders;
}

}  // namespace tools
