/*
 * Finds content by path, first in the mounted bundles and then in the folder on disk, and keeps
 * the atlases and objects made from it. What is kept depends on which file a path leads to, so
 * opening or closing a mount changes the list of mounts and then drops the entries whose files it
 * touches. Objects already handed out live on through their shared pointers.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "engine/assets/Atlas.h"
#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::vector<std::shared_ptr<const Mount::Files>> mounts;  ///< The newest first.
  std::map<std::string, Atlas, std::less<>> atlases;        ///< By folder.
  std::map<std::string, std::shared_ptr<const void>> loaded;
};

/// Shares the ownership of the whole mount. Null for a file that is not mounted.
std::shared_ptr<const std::string> FindMounted(std::string_view path) {
  for (const auto& files : PerRun<Library>().mounts) {
    if (const auto found = files->find(path); found != files->end()) return {files, &found->second};
  }
  return nullptr;
}

/// A sprite that is still shown after its bundle has closed must still be able to get its page.
Atlas::PageReader ReaderOf(const std::string& path) {
  if (auto mounted = FindMounted(path)) return [mounted] { return *mounted; };
  return [file = Folder() / path] { return Files::Read(file).value_or(""); };
}

const Atlas& AtlasOf(std::string_view folder) {
  auto& atlases = PerRun<Library>().atlases;
  if (const auto found = atlases.find(folder); found != atlases.end()) return found->second;
  // The entry is made before the index is looked for, so a folder without one is remembered as an
  // empty atlas. It is not searched for again until a mount that holds the index opens or closes.
  Atlas& atlas = atlases[std::string{folder}];
  const std::string index = Atlas::IndexPath(folder);
  if (Exists(index)) Guard("An atlas", [&] { atlas = Atlas{folder, ReadXml(index), ReaderOf}; });
  return atlas;
}

void Forget(const Mount::Files& changed) {
  Library& library = PerRun<Library>();
  std::erase_if(library.loaded, [&](const auto& entry) { return changed.contains(entry.first); });
  // An atlas is dropped on account of its index alone: a mount that brings just a page image
  // leaves it in place.
  std::erase_if(library.atlases,
                [&](const auto& entry) { return changed.contains(Atlas::IndexPath(entry.first)); });
  ForgetTemplates();
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = [] {
    // The link leads to the program, so "/opt/game/bin/play" gives the prefix "/opt/game". This is
    // worked out once, at the first call.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path built = prefix / "content";
    return fs::is_directory(built) ? built : prefix / "share/mellowbrook/content";
  }();
  return folder;
}

std::optional<std::string> Read(std::string_view path) {
  if (const auto mounted = FindMounted(path)) return *mounted;
  return Files::Read(Folder() / path);
}

bool Exists(std::string_view path) {
  std::error_code unreadable;
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  return FindMounted(path) || fs::is_regular_file(Folder() / path, unreadable);
}

std::vector<std::string> List(std::string_view folder) {
  // Joining an empty name adds the final slash, so that "ui" does not also match "uikit/a.png".
  // The set below sorts the paths and merges a file that is both mounted and on disk.
  const std::string prefix = fs::path{folder} / "";
  std::set<std::string> paths;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator{Folder() / folder, absent}) {
    if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(Folder()));
  }
  for (const auto& files : PerRun<Library>().mounts) {
    for (const std::string& path : *files | std::views::keys) {
      if (path.starts_with(prefix)) paths.insert(path);
    }
  }
  return {paths.begin(), paths.end()};
}

XmlElement ReadXml(std::string_view path) {
  const std::optional<std::string> text = Read(path);
  if (!text) throw BadValue{path, "a file of the content"};
  return ParseXml(*text, std::string{"content/"}.append(path));
}

SpritePtr FindSprite(std::string_view name) {
  const size_t slash = name.rfind('/');
  // The folder picks the atlas, but the sprite is looked up by its full name: "ui/coin" in the
  // atlas of "ui". A name without a slash belongs to the folder "".
  return AtlasOf(name.substr(0, slash == std::string_view::npos ? 0 : slash)).Find(name);
}

SpritePtr LoadSprite(std::string_view name) {
  SpritePtr sprite = FindSprite(name);
  if (!sprite) Problem("Missing sprite \"{}\"", name);
  return sprite;
}

std::vector<SpritePtr> SpritesIn(std::string_view folder) { return AtlasOf(folder).Sprites(); }

// A new slot is null, and the caller fills it. The reference survives the adding of other slots,
// but not a mount that changes this file.
std::shared_ptr<const void>& CacheSlot(const std::string& path) {
  return PerRun<Library>().loaded[path];
}

Mount::Mount(Files added) : files{std::make_shared<const Files>(std::move(added))} {
  auto& mounts = PerRun<Library>().mounts;
  mounts.insert(mounts.begin(), files);
  Forget(*files);
}

Mount::~Mount() {
  // Compares pointers and not contents, so mounts can close in any order. The member still holds
  // the files for the line below.
  std::erase(PerRun<Library>().mounts, files);
  Forget(*files);
}

}  // namespace engine::Resources

void engine::Parse(std::string_view name, SpritePtr& sprite) {
  sprite = name.empty() ? nullptr : Resources::FindSprite(name);
  if (!sprite && !name.empty()) throw BadValue{name, "a known sprite"};
}
