#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/Sprite.h"
#include "game/core/Singletons.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

struct MemberData;

/// Where the social screens get their pictures: team badges' icons, members' avatars and frames,
/// stickers, and the pictures of players behind an address, which are fetched once, kept on disk
/// in "user_datas" and in memory for the run.
class SocialResouces final : public SingletonPersistent<SocialResouces> {
 public:
  using OnLoaded = std::function<void(SpritePtr)>;
  using OnFailed = std::function<void()>;

  // Avatar ids: 1 and 2 are the two cooks, 4 to 6 the three animated puppies; any other shows
  // nothing by itself, and a negative one asks for no built-in avatar.
  static constexpr int kAnimatedFirst = 4, kAnimatedLast = 6;
  /// The frame that moves; every other is the still one.
  static constexpr int kAnimatedFrame = 2;

  /// Null when there is no such picture.
  static SpritePtr GetTeamAvatarSprite(int avatarId);
  /// The own team's, or null without one.
  static SpritePtr GetCurrentTeamAvatar();
  /// Categories 1 to 3 are the sticker sets and 4 the emoji; null for any other.
  static SpritePtr GetStickerSprite(int _catagory, int sticker_id);
  static SpritePtr GetProfileAvatarSprite(const std::string& name);

  /// Shows a member's avatar: the built-in one first, then the picture behind the address, which
  /// wins over a still avatar. `onLoaded` may be called several times, the last with the best.
  void GetMemberAvatar(int avatarId, const std::string& avatarUrl, OnLoaded onLoaded,
                       Ref<Skeleton> animAvar, Ref<Image> imgAvar);
  void GetMemberAvatar(const MemberData& data, OnLoaded onLoaded, Ref<Skeleton> AnimAvar,
                       Ref<Image> imgAvar);
  void GetMemberFrame(int idFrame, Ref<Image> imgFrame, Ref<Skeleton> animFrame);

  /// From memory, else from the file, else fetched. A fetch that fails, or brings what is no
  /// picture or a sliver of one, keeps nothing, is tried again at the next asking, and calls
  /// `onFailed` in place of `onLoaded`, so that a row can show that the picture could not be had.
  void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, OnLoaded onLoaded,
                                  OnFailed onFailed = {});
  void CacheAvatarDict(const std::string& avatarUrl, SpritePtr sprite);
  void ClearAvatarCache() { dictUserProfileAvatars.clear(); }

  /// How many fetches have started this run.
  int Downloads() const { return downloads; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnLogOutEvent() { ClearAvatarCache(); }
  static void LoadLocalAvatar(int avatarId, const OnLoaded& onLoaded, Ref<Skeleton> AvarAnim,
                              Ref<Image> imgAvar);
  Routine IEAvatarDownloader(std::string avatarUrl, OnLoaded onLoaded, OnFailed onFailed);

  std::map<std::string, SpritePtr> dictUserProfileAvatars;  ///< By the address's digest.
  int downloads = 0;
};

}  // namespace game
