/*
 * Finds the pictures of the social screens, by name among the built-in sprites or by address
 * through a map in memory, a file on disk and at last a download. For a member, GetMemberAvatar
 * first shows a built-in avatar, then passes the address to LoadFaceBookOrGoogleAvatar, which
 * starts IEAvatarDownloader when both caches miss. Map and file share one key, the MD5 digest of
 * the address. Callbacks run before the call returns on a cache hit, but later after a download,
 * so callers must cope with both. Logging out empties the map and leaves the files.
 */
#include "game/social/SocialResouces.h"

#include "engine/assets/Resources.h"
#include "engine/net/Http.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/data/IOUtils.h"
#include "game/data/SocialRecords.h"
#include "game/online/EventManager.h"
#include "game/social/SocialDataManager.h"

namespace game {
namespace {

constexpr int kStickerSets = 3;
constexpr int kEmoji = 4;
constexpr char kStillFrame[] = "ui/avatar-frame";
constexpr float kNarrowestPicture = 11;  // Pixels; anything narrower is no face.

SpritePtr FindSprite(const std::string& name) { return Resources::FindSprite(name); }

}  // namespace

REGISTER_COMPONENT(SocialResouces);

void SocialResouces::OnCreated() {
  SingletonPersistent::OnCreated();
  // Only the instance that stands as the singleton listens for the logout, so a duplicate adds no
  // second handler.
  if (IsTheInstance()) EventManager::Get().onLogoutEvent.Add(this, &SocialResouces::OnLogOutEvent);
}

void SocialResouces::OnDestroyed() {
  EventManager::Get().onLogoutEvent.Remove(this, &SocialResouces::OnLogOutEvent);
}

SpritePtr SocialResouces::GetTeamAvatarSprite(int avatarId) {
  return FindSprite("social/badge-icon" + std::to_string(avatarId));
}

SpritePtr SocialResouces::GetCurrentTeamAvatar() {
  const TeamData* team = SocialDataManager::GetMyTeamData();
  return team ? GetTeamAvatarSprite(team->avatar_id) : nullptr;
}

SpritePtr SocialResouces::GetStickerSprite(int _catagory, int sticker_id) {
  // Must come before the range check, which would refuse 4. Sticker 5 is "ui/puppy-emoji5" in
  // category 4 and "social/sticker2-5" in category 2.
  if (_catagory == kEmoji) return FindSprite("ui/puppy-emoji" + std::to_string(sticker_id));
  if (_catagory < 1 || _catagory > kStickerSets) return nullptr;
  return FindSprite("social/sticker" + std::to_string(_catagory) + "-" +
                    std::to_string(sticker_id));
}

SpritePtr SocialResouces::GetProfileAvatarSprite(const std::string& name) {
  return FindSprite("ui/" + name);
}

void SocialResouces::GetMemberAvatar(int avatarId, const std::string& avatarUrl, OnLoaded onLoaded,
                                     Ref<Skeleton> animAvar, Ref<Image> imgAvar) {
  if (avatarId >= 0) {
    LoadLocalAvatar(avatarId, onLoaded, animAvar, imgAvar);
  } else {
    LoadLocalAvatar(1, onLoaded, nullptr, nullptr);
  }
  if (avatarUrl.empty()) return;
  // The first cook stands in until the picture comes.
  LoadLocalAvatar(1, onLoaded, nullptr, nullptr);
  // No onFailed is passed, so after a failed fetch the cook handed over above remains. For an
  // animated avatar such as 5 the still image was hidden before, and the address does not show it
  // again, so the puppy stays in view.
  LoadFaceBookOrGoogleAvatar(avatarUrl, std::move(onLoaded));
}

void SocialResouces::GetMemberAvatar(const MemberData& data, OnLoaded onLoaded,
                                     Ref<Skeleton> AnimAvar, Ref<Image> imgAvar) {
  GetMemberAvatar(data.avatar_id, data.avatar_url, std::move(onLoaded), AnimAvar, imgAvar);
}

// Ids 1 and 2 show the still image and deliver a sprite through onLoaded. Ids 4 to 6 show the
// skeleton instead and never call onLoaded. Any other id, such as 0 or 3, touches neither view.
void SocialResouces::LoadLocalAvatar(int avatarId, const OnLoaded& onLoaded, Ref<Skeleton> AvarAnim,
                                     Ref<Image> imgAvar) {
  if (avatarId == 1 || avatarId == 2) {
    if (AvarAnim) AvarAnim->GetNode().SetActive(false);
    if (imgAvar) imgAvar->GetNode().SetActive(true);
    if (onLoaded) onLoaded(FindSprite("ui/avatar" + std::to_string(avatarId)));
  } else if (avatarId >= kAnimatedFirst && avatarId <= kAnimatedLast) {
    if (imgAvar) imgAvar->GetNode().SetActive(false);
    if (AvarAnim) {
      AvarAnim->GetNode().SetActive(true);
      AvarAnim->Initialize();
      // Animation names count from 1: id 5 gives 5 - 4 + 1 = 2, so "avt2".
      AvarAnim->Loop("avt" + std::to_string(avatarId - kAnimatedFirst + 1));
    }
  }
}

// The animated frame and the still one exclude each other: showing one hides the other. Either
// view may be null, and is then skipped.
void SocialResouces::GetMemberFrame(int idFrame, Ref<Image> imgFrame, Ref<Skeleton> animFrame) {
  if (idFrame == kAnimatedFrame) {
    if (imgFrame) imgFrame->GetNode().SetActive(false);
    if (animFrame) {
      animFrame->GetNode().SetActive(true);
      animFrame->Initialize();
      animFrame->Loop("active");
    }
    return;
  }
  if (animFrame) animFrame->GetNode().SetActive(false);
  if (!imgFrame) return;
  if (idFrame == 1) imgFrame->GetNode().SetActive(true);
  imgFrame->SetSprite(kStillFrame);
}

void SocialResouces::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, OnLoaded onLoaded,
                                                OnFailed onFailed) {
  const std::string key = Md5Utils::CreateMD5Hash(avatarUrl);
  if (const auto held = dictUserProfileAvatars.find(key); held != dictUserProfileAvatars.end()) {
    if (onLoaded) onLoaded(held->second);
    return;
  }
  if (SpritePtr cached =
          IOUtils::LoadSpriteFromCache(IOUtils::USER_PROFILE_AVATAR() / (key + ".jpg"))) {
    // Called before the move on the next line, after which `cached` must not be used. Storing it
    // in the map spares the next asking the disk.
    if (onLoaded) onLoaded(cached);
    dictUserProfileAvatars[key] = std::move(cached);
    return;
  }
  // Addresses come from other players: nothing but the web, and nothing large.
  if (!Http::IsWebAddress(avatarUrl)) {
    if (onFailed) onFailed();
    return;
  }
  StartRoutine(IEAvatarDownloader(avatarUrl, std::move(onLoaded), std::move(onFailed)));
}

// Fills the memory map only and writes no file. A null sprite is ignored, because a null entry
// would count as a hit and keep the real picture from being fetched.
void SocialResouces::CacheAvatarDict(const std::string& avatarUrl, SpritePtr sprite) {
  if (sprite) dictUserProfileAvatars[Md5Utils::CreateMD5Hash(avatarUrl)] = std::move(sprite);
}

// The address and callbacks are taken by value because the coroutine runs on after its caller has
// returned; references would dangle after the first wait.
Routine SocialResouces::IEAvatarDownloader(std::string avatarUrl, OnLoaded onLoaded,
                                           OnFailed onFailed) {
  // Counted at the start, so failed fetches count and cache hits do not.
  ++downloads;
  const std::string key = Md5Utils::CreateMD5Hash(avatarUrl);
  const Http::Request request = Http::Get(avatarUrl, {.mostBytes = IOUtils::kMostPictureBytes});
  co_await Until([&] { return request.IsDone(); });
  const Http::Response& reply = request.Result();
  // What does not read as a picture is neither shown nor kept, so the next asking tries again.
  SpritePtr picture =
      reply.Ok() && !reply.body.empty() ? IOUtils::CreateSpriteFromBytes(reply.body) : nullptr;
  // A network hands a blank pixel or so for someone without a picture: no face to show either.
  if (!picture || picture->size.x < kNarrowestPicture) {
    if (onFailed) onFailed();
    co_return;
  }
  // Saves the bytes as received, under ".jpg" whatever their format. This comes after the checks
  // above, so a refused reply never reaches the disk.
  IOUtils::SaveCache(IOUtils::USER_PROFILE_AVATAR(), key + ".jpg", reply.body);
  if (onLoaded) onLoaded(picture);
  dictUserProfileAvatars[key] = std::move(picture);
}

}  // namespace game
