#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// Files in the data folder, and two odds and ends. A failed write throws.
namespace game::MyUtils {

/// Keeps a downloaded picture under its address.
void CacheImage(const engine::Bitmap& image, std::string_view url);
/// Nothing if it was never cached or the file is damaged.
std::optional<engine::Bitmap> LoadImageCache(std::string_view url);
std::filesystem::path SaveTextureToFile(const engine::Bitmap& image, std::string_view filename);
std::optional<engine::Bitmap> GetTextureFromFile(std::string_view filename);
std::string Md5Sum(std::string_view text);

}  // namespace game::MyUtils
