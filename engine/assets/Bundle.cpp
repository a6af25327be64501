/*
 * Lists what an open bundle holds, as short names mapped to full ones. The lists are worked out
 * afresh on each call from the paths of the mounted files; sprites take one step more, from the
 * atlas folders to what Resources finds in them.
 */
#include "engine/assets/Bundle.h"

#include <ranges>

#include "engine/assets/Atlas.h"
#include "engine/base/Log.h"
#include "engine/storage/Zip.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Add(Bundle::Names& names, const fs::path& name) { names.emplace(name.filename(), name); }

}  // namespace

std::unique_ptr<Bundle> Bundle::Open(const fs::path& file) {
  // Only a Zip::Error turns into null; anything else thrown goes on to the caller.
  try {
    // Reading it all verifies every checksum now, so that damage cannot surface in mid-level.
    return std::make_unique<Bundle>(Zip::Read(file));
  } catch (const Zip::Error& error) {
    Log::Error("Cannot open the bundle {}: {}", file.string(), error.what());
    return nullptr;
  }
}

fs::path Bundle::ShippedPath(std::string_view name) {
  return Resources::Folder() / "bundles" / name;
}

Bundle::Names Bundle::Atlases() const {
  Names names;
  for (const std::string& folder : SpriteFolders()) Add(names, folder);
  return names;
}

Bundle::Names Bundle::Sprites() const {
  Names names;
  for (const std::string& folder : SpriteFolders()) {
    // Sprites are named inside an atlas's index, not by file paths, so Resources is asked for
    // them.
    for (const SpritePtr& sprite : Resources::SpritesIn(folder)) Add(names, sprite->name);
  }
  return names;
}

std::vector<std::string> Bundle::Paths() const {
  const auto paths = *mount.files | std::views::keys;
  return {paths.begin(), paths.end()};
}

std::vector<std::string> Bundle::SpriteFolders() const {
  std::vector<std::string> folders;
  for (const std::string& path : *mount.files | std::views::keys) {
    if (auto folder = Atlas::FolderOf(path)) folders.push_back(std::move(*folder));
  }
  return folders;
}

Bundle::Names Bundle::NamesBelow(std::string_view folder) const {
  Names names;
  for (const std::string& path : *mount.files | std::views::keys) {
    if (!path.starts_with(folder)) continue;
    // Below "skeletons/", "skeletons/res2/chef.json" gives "chef" for "res2/chef". The folder
    // needs its final slash, or the rest would begin with one. Files that differ only in extension
    // share a name, and the first stays.
    Add(names, fs::path{path.substr(folder.size())}.replace_extension());
  }
  return names;
}

}  // namespace engine
