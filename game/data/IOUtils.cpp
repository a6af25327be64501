#include "game/data/IOUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ImageFile.h"
#include "engine/base/Digest.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace game::IOUtils {

using namespace engine;

std::filesystem::path USER_PROFILE_AVATAR() { return Files::DataFolder() / "user_datas"; }

std::string AvatarFileName(std::string_view url) { return Md5Utils::CreateMD5Hash(url) + ".jpg"; }

void SaveCache(const std::filesystem::path& folder, std::string_view fileName,
               std::string_view bytes) {
  Files::Write(folder / fileName, bytes);
}

namespace {

/// The game's avatars round their corners by this share of their side, as the frame's opening does.
constexpr float kCornerShare = 0.21f;

/// How much of the pixel at (x, y) lies inside a square of `side` with rounded corners: 0 to 1,
/// softened over a pixel so that the edge does not stair-step.
float Coverage(int x, int y, int side, float radius) {
  const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  const float far = static_cast<float>(side) - radius;
  const float dx = px < radius ? radius - px : px > far ? px - far : 0;
  const float dy = py < radius ? radius - py : py > far ? py - far : 0;
  if (dx == 0 || dy == 0) return 1;
  return std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
}

}  // namespace

Bitmap Portrait(const Bitmap& picture) {
  const int side = std::min(picture.width, picture.height);
  const int left = (picture.width - side) / 2, top = (picture.height - side) / 2;
  const float radius = static_cast<float>(side) * kCornerShare;
  Bitmap portrait{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const uint8_t* from = picture.At(left + x, top + y);
      uint8_t* to = portrait.At(x, y);
      std::copy(from, from + 3, to);
      to[3] = static_cast<uint8_t>(std::lround(from[3] * Coverage(x, y, side, radius)));
    }
  }
  return portrait;
}

SpritePtr LoadSpriteFromCache(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = Files::Read(file);
  return bytes ? CreateSpriteFromBytes(*bytes) : nullptr;
}

SpritePtr CreateSpriteFromBytes(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodeImage(bytes);
  return bitmap ? SpriteOfBitmap(Portrait(*bitmap)) : nullptr;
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
