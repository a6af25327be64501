/*
 * Fills the card from stored data whenever it is enabled; a reload asks the server for the
 * profile, keeps the reply and fills the card again.
 */
#include "game/settings/ProfileCard.h"

#include <span>
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Profiles.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/Account.h"
#include "game/social/PlayerLook.h"

namespace game {
namespace {

constexpr std::string_view kFrames[] = {"ui/avatar-frame", "ui/puppy-frame"};

/// Ids come from the server, which may know pictures that this version does not.
std::string_view PictureOf(std::span<const std::string_view> pictures, int id) {
  // Ids count from 1, so 2 gives pictures[1]; 0, a negative id or one past the end gives the first
  // picture.
  return id >= 1 && id <= std::ssize(pictures) ? pictures[id - 1] : pictures[0];
}

}  // namespace

REGISTER_COMPONENT(ProfileCard);

void ProfileCard::Show() {
  const int userId = DataLoginUtils::SyncUserId();
  const auto found = GameSetting::DicProfile.find(userId);
  // A user without an entry gets a default profile, whose frame id passes the same range check.
  const ChangeProfileParam profile =
      found != GameSetting::DicProfile.end() ? found->second : ChangeProfileParam{};
  txtUserId->SetText(fmt::format("UserID: {}", userId));
  imgFrame->SetSprite(PictureOf(kFrames, profile.avatar_frame));
  // As the player's friends and team see them.
  const PlayerLook me = PlayerLook::Own();
  txtUserName->SetText(me.name);
  me.ShowPicture(imgAvar.Get());
}

void ProfileCard::Reload() {
  Account::ReadOwnProfile(Weak([this](const Account::Reply& reply) {
    if (!reply.success) return Log::Error("Cant connect sever");
    // Show reads stored data and not the reply, so the reply has to be kept first.
    Account::KeepOwnProfile(reply.data);
    Show();
  }));
}

}  // namespace game
