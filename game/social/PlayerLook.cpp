/*
 * Gathers one name and one picture for a player from whichever source knows them, and draws the
 * picture. The three factories fill the fields and pass the name through `ShownName`;
 * `ShowPicture` then tries a moving puppy, a built-in sprite, the picture's address and the
 * network id in that order, with the first cook as the last resort.
 */
#include "game/social/PlayerLook.h"

#include "engine/base/Unicode.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Profiles.h"
#include "game/core/setting/Social.h"
#include "game/data/SocialRecords.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/Account.h"
#include "game/social/SocialResouces.h"
#include "game/social/friends/FriendRows.h"

namespace game {
namespace {

// By avatar id, from 1. The third is the player's picture on the social network.
constexpr std::string_view kChosen[] = {"ui/avatar1",       "ui/avatar2",       "",
                                        "ui/puppy-avatar1", "ui/puppy-avatar2", "ui/puppy-avatar3"};
// Its entry in the table is empty but keeps the later ids in step: id 4 reads `kChosen[3]`.
constexpr int kNetworksPicture = 3;
constexpr std::string_view kUntilItComes = kChosen[0];

}  // namespace

PlayerLook PlayerLook::Own() {
  const int userId = DataLoginUtils::SyncUserId();
  const DataSocial& social = DataManager::GetInstance().GetDataSocial();
  const std::string stored = DataLoginUtils::SyncFullName;
  // With no stored name, user 512 becomes "Guest512".
  PlayerLook look{.name = stored.empty() ? fmt::format("Guest{}", userId) : stored,
                  .avatarId = social.avatarId,
                  .avatarUrl = social.avatarUrl,
                  .networkId = social.fbId};
  // The profile that the server last gave back is newer than the save's.
  if (const auto own = GameSetting::DicProfile.find(userId); own != GameSetting::DicProfile.end()) {
    // Each field replaces the save's only when it holds something, so a partly filled profile does
    // not blank the rest.
    if (!own->second.fullname.empty()) look.name = own->second.fullname;
    if (own->second.avatar_id > 0) look.avatarId = own->second.avatar_id;
    if (!own->second.avatar_url.empty()) look.avatarUrl = own->second.avatar_url;
  }
  look.name = ShownName(look.name);
  return look;
}

PlayerLook PlayerLook::Of(const InfoFriends& info) {
  return {.name = ShownName(info.name),
          .avatarId = info.avatar_id,
          .avatarUrl = info.avatar_url,
          .networkId = info.username};
}

PlayerLook PlayerLook::OfNetworkFriend(const std::string& networkId, std::string_view nameThere) {
  const auto known = GameSetting::lstInfoFriends.find(networkId);
  if (known != GameSetting::lstInfoFriends.end()) return Of(known->second);
  // The avatar id stays 0 and the address empty, which leads `ShowPicture` to the network id.
  return {.name = ShownName(nameThere), .networkId = networkId};
}

std::string PlayerLook::ShownName(std::string_view name) {
  std::u32string letters = engine::Unicode::Decode(name);
  // The length is counted in code points, not bytes, so the cut below cannot split a letter's
  // encoding. A name within the limit is returned unchanged.
  if (std::ssize(letters) <= Account::kLongestName) return std::string{name};
  letters.resize(Account::kLongestName);
  while (!letters.empty() && letters.back() == U' ') letters.pop_back();
  return engine::Unicode::Encode(letters);
}

void PlayerLook::ShowPicture(Ref<Image> image, Ref<Skeleton> moving) const {
  if (!image) return;
  const Ref<SocialResouces> pictures = SocialResouces::Instance();
  const bool isPuppy =
      avatarId >= SocialResouces::kAnimatedFirst && avatarId <= SocialResouces::kAnimatedLast;
  if (moving && pictures && isPuppy) {
    return pictures->GetMemberAvatar(avatarId, "", nullptr, moving, image);
  }
  // The same row may have shown a moving puppy before, so the skeleton is hidden and the still
  // image brought back.
  if (moving) moving->GetNode().SetActive(false);
  image->GetNode().SetActive(true);
  // Id 5 takes `kChosen[4]`; 0, 3 and 7 are no built-in choice and go on to the network's picture.
  const bool isChosen =
      avatarId >= 1 && avatarId <= std::ssize(kChosen) && avatarId != kNetworksPicture;
  if (isChosen) return image->SetSprite(kChosen[avatarId - 1]);
  if (avatarUrl.empty() || !pictures) {
    if (!networkId.empty()) return ShowFriendPicture(image, networkId);
    return image->SetSprite(kUntilItComes);
  }
  // Stands in until the picture arrives, and stays if none does.
  image->SetSprite(kUntilItComes);
  // An address kept from another server, long gone, still leaves the network's picture of them.
  pictures->LoadFaceBookOrGoogleAvatar(
      avatarUrl,
      [image](SpritePtr picture) {
        // The row may be destroyed during the loading, so the image is tested first.
        if (image && picture) image->SetSprite(picture);
      },
      [image, id = networkId] {
        if (image && !id.empty()) ShowFriendPicture(image, id);
      });
}

}  // namespace game
