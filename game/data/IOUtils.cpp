#include "game/data/IOUtils.h"

#include "engine/assets/ImageFile.h"
#include "engine/base/Digest.h"
#include "engine/storage/Files.h"

namespace game::IOUtils {

using namespace engine;

std::filesystem::path USER_PROFILE_AVATAR() { return Files::DataFolder() / "user_datas"; }

std::string AvatarFileName(std::string_view url) { return Md5(url) + ".jpg"; }

void SaveCache(const std::filesystem::path& folder, std::string_view fileName,
               std::string_view bytes) {
  Files::Write(folder / fileName, bytes);
}

SpritePtr LoadSpriteFromCache(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = Files::Read(file);
  return bytes ? CreateSpriteFromBytes(*bytes) : nullptr;
}

SpritePtr CreateSpriteFromBytes(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodeImage(bytes);
  return bitmap ? SpriteOfBitmap(std::move(*bitmap)) : nullptr;
}

}  // namespace game::IOUtils
