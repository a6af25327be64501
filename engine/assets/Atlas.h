#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Xml.h"

namespace engine {

/// The baked sprites of one folder. A page is read and decoded only when it is first drawn.
class Atlas {
 public:
  using PageReader = std::function<std::string()>;

  /// "art/ui/atlas.xml" for "ui".
  static std::string IndexPath(std::string_view folder);
  /// The other way round; nothing for any other file.
  static std::optional<std::string> FolderOf(std::string_view path);

  Atlas() = default;
  /// Throws `ContentError`.
  Atlas(std::string_view folder, const XmlElement& index,
        PageReader (*readerOf)(const std::string& path));

  /// Reads and decodes every page now, as drawing would. Throws if one is damaged or is not of the
  /// size that the index gives.
  static void CheckPages(std::string_view folder, const XmlElement& index,
                         PageReader (*readerOf)(const std::string& path));

  /// By its full name. Null when there is none.
  SpritePtr Find(std::string_view name) const;
  const std::vector<SpritePtr>& Sprites() const { return sprites; }

 private:
  std::vector<SpritePtr> sprites;  ///< Sorted by name.
};

}  // namespace engine
