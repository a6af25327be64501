#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/Sprite.h"

/// The file cache of downloaded profile pictures.
namespace game::IOUtils {

/// The cache's folder.
std::filesystem::path USER_PROFILE_AVATAR();
/// The name under which the picture at an address is cached.
std::string AvatarFileName(std::string_view url);

/// Creates the folder if need be. Throws if the file cannot be written.
void SaveCache(const std::filesystem::path& folder, std::string_view fileName,
               std::string_view bytes);
/// Both give null unless they find a whole PNG or JPEG picture.
engine::SpritePtr LoadSpriteFromCache(const std::filesystem::path& file);
engine::SpritePtr CreateSpriteFromBytes(std::string_view bytes);

}  // namespace game::IOUtils
