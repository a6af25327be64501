#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace engine {
struct Bitmap;
}

/// The file cache of downloaded profile pictures.
namespace game::IOUtils {

/// Pictures of players come from addresses that other players give: only a web address is
/// fetched, and only this much of it.
inline constexpr uint64_t kMostPictureBytes = 1 << 20;

/// The cache's folder.
std::filesystem::path USER_PROFILE_AVATAR();
/// The name under which the picture at an address is cached.
std::string AvatarFileName(std::string_view url);

/// Creates the folder if need be. Throws if the file cannot be written.
void SaveCache(const std::filesystem::path& folder, std::string_view fileName,
               std::string_view bytes);
/// A player's picture as the game's own avatars are drawn: its middle square, with the corners
/// rounded as the frame's opening is, so that no square corner of a photo shows inside a frame.
engine::Bitmap Portrait(const engine::Bitmap& picture);
/// Both give null unless they find a whole PNG or JPEG picture, which they make a `Portrait` of.
engine::SpritePtr LoadSpriteFromCache(const std::filesystem::path& file);
engine::SpritePtr CreateSpriteFromBytes(std::string_view bytes);

}  // namespace game::IOUtils

namespace game::Md5Utils {

/// The digest that names a cached picture, as 32 lower-case hexadecimal digits. Every character
/// beyond ASCII counts as "?", so that an address names the same file whatever its encoding.
std::string CreateMD5Hash(std::string_view input);

}  // namespace game::Md5Utils
