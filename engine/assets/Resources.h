#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Xml.h"

/// The baked content and the open bundles, as one tree of files.
namespace engine::Resources {

/// The baked content: "../content" or "../share/mellowbrook/content" from the program's folder.
const std::filesystem::path& Folder();

/// `path` is relative to the content, with its ending: "templates/kit/Popup.xml".
std::optional<std::string> Read(std::string_view path);
bool Exists(std::string_view path);
/// The paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// As written, not yet expanded. Throws as `Load` does.
XmlElement ReadXml(std::string_view path);

/// "ui/coin". Null when there is none.
SpritePtr FindSprite(std::string_view name);
/// The same, but a missing sprite is a problem.
SpritePtr LoadSprite(std::string_view name);
/// The sprites of one folder such as "ui", without those of its subfolders, sorted by name.
std::vector<SpritePtr> SpritesIn(std::string_view folder);

/// For `Load`: the place of a file in the cache, which lasts until a mount changes that file.
std::shared_ptr<const void>& CacheSlot(const std::string& path);

/// The `T` constructed from the root of an XML file, shared by all who ask. Throws `BadValue` if
/// there is no such file and `ContentError` if it holds a mistake.
template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
  std::shared_ptr<const void>& slot = CacheSlot(path);
  if (!slot) slot = std::make_shared<const T>(ReadXml(path));
  return std::static_pointer_cast<const T>(slot);
}

/// Adds files, by path, to the tree for as long as it exists. They hide those already there.
class Mount {
 public:
  using Files = std::map<std::string, std::string, std::less<>>;

  explicit Mount(Files files);
  Mount(const Mount&) = delete;
  ~Mount();

  const std::shared_ptr<const Files> files;
};

}  // namespace engine::Resources
