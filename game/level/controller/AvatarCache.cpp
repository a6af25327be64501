/*
 * Looks for a profile picture in the map, then in the disk cache, and otherwise downloads it if
 * the address is a web one. A successful download fills the map, the image and the disk cache, so
 * the next Load can do without a request.
 */
#include "game/level/controller/AvatarCache.h"

#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "game/data/IOUtils.h"

namespace game {

REGISTER_COMPONENT(AvatarCache);

void AvatarCache::Load(const std::string& url, Loaded onLoaded, Ref<Image> image) {
  const std::string file = IOUtils::AvatarFileName(url);
  // Creates an empty entry for a new file. It stays null if the download fails, so the next Load
  // tries again.
  SpritePtr& cached = dictUserProfileAvatars[file];
  if (!cached) cached = IOUtils::LoadSpriteFromCache(IOUtils::USER_PROFILE_AVATAR() / file);
  if (cached) {
    if (image) image->SetSprite(cached);
  } else if (Http::IsWebAddress(url)) {  // The address comes from other players.
    StartRoutine(IEAvatarDownloader(url, std::move(onLoaded), image));
  }
}

// Takes its arguments by value because it runs on after Load has returned.
Routine AvatarCache::IEAvatarDownloader(std::string url, Loaded onLoaded, Ref<Image> image) {
  const Http::Request request = Http::Get(url, {.mostBytes = IOUtils::kMostPictureBytes});
  co_await Until([&] { return request.IsDone(); });
  const Http::Response& reply = request.Result();
  const SpritePtr picture = reply.Ok() ? IOUtils::CreateSpriteFromBytes(reply.body) : nullptr;
  if (!picture) co_return;

  const std::string file = IOUtils::AvatarFileName(url);
  dictUserProfileAvatars[file] = picture;
  if (image) image->SetSprite(picture);
  if (onLoaded) onLoaded(picture);
  IOUtils::SaveCache(IOUtils::USER_PROFILE_AVATAR(), file, reply.body);
}

}  // namespace game
