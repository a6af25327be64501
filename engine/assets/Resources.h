#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

/// The baked content and the open bundles, as one tree of files.
namespace engine::Resources {

/// The baked content: "../content" or "../share/mellowbrook/content" from the program's folder.
const std::filesystem::path& Folder();

/// `path` is relative to the content, with its ending: "templates/kit/Popup.xml".
std::optional<std::string> Read(std::string_view path);
bool Exists(std::string_view path);
/// The paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// "ui/coin". Null when there is none.
SpritePtr FindSprite(std::string_view name);
/// The same, but a missing sprite is a problem.
SpritePtr LoadSprite(std::string_view name);

}  // namespace engine::Resources
