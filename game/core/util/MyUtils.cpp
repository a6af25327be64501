/*
 * Stores pictures as PNG files in one folder and reads them back. `CacheImage` and
 * `LoadImageCache` turn the address into a file name with the same digest, then leave the work to
 * `SaveTextureToFile` and `GetTextureFromFile`, which also take plain names.
 */
#include "game/core/util/MyUtils.h"

#include "engine/assets/ImageFile.h"
#include "engine/base/Digest.h"
#include "engine/storage/Files.h"
#include "game/core/Engine.h"

namespace game::MyUtils {
namespace {

std::filesystem::path ImagePath(std::string_view filename) {
  return Files::DataFolder() / "CachedImages" / filename;
}

}  // namespace

void CacheImage(const Bitmap& image, std::string_view url) {
  // An address contains slashes, which a path would read as folders, so its digest names the file.
  // A change to `Md5Sum` would orphan the pictures already stored.
  const std::filesystem::path file = SaveTextureToFile(image, Md5Sum(url));
  Log::Info("Cache image from: {} To file: {}", url, file.string());
}

std::optional<Bitmap> LoadImageCache(std::string_view url) {
  const std::string key = Md5Sum(url);
  Log::Info("Load image cache: {} from file: {}", url, ImagePath(key).string());
  return GetTextureFromFile(key);
}

std::filesystem::path SaveTextureToFile(const Bitmap& image, std::string_view filename) {
  std::filesystem::path file = ImagePath(filename);
  Files::Write(file, EncodePng(image));
  Log::Info("Save image to file: {}", file.string());
  return file;
}

std::optional<Bitmap> GetTextureFromFile(std::string_view filename) {
  const std::filesystem::path file = ImagePath(filename);
  // A file that was read returns here, whether or not it decodes; the log line below is reached
  // only when there are no bytes.
  if (const auto bytes = Files::Read(file)) return DecodeImage(*bytes);
  Log::Info("Get image from file: {}", file.string());
  return std::nullopt;
}

std::string Md5Sum(std::string_view text) { return Md5(text); }

// These two leave the text out of the log, since there is no telling what it holds.

}  // namespace game::MyUtils
