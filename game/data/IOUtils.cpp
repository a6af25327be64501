#include "game/data/IOUtils.h"

#include "engine/assets/ImageFile.h"
#include "engine/base/Digest.h"
#include "engine/storage/Files.h"

namespace game::IOUtils {

using namespace engine;

std::filesystem::path USER_PROFILE_AVATAR() { return Files::DataFolder() / "user_datas"; }

std::string AvatarFileName(std::string_view url) { return Md5Utils::CreateMD5Hash(url) + ".jpg"; }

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

namespace game::Md5Utils {

std::string CreateMD5Hash(std::string_view input) {
  std::string plain;
  for (size_t at = 0; at < input.size(); ++at) {
    const auto byte = static_cast<unsigned char>(input[at]);
    if (byte < 0x80) {
      plain += static_cast<char>(byte);
    } else if (byte >= 0xc0) {
      // The lead of a character; one beyond the first plane is two units where it was counted.
      plain += byte >= 0xf0 ? "??" : "?";
    }
  }
  return engine::Md5(plain);
}

}  // namespace game::Md5Utils
