#include "game/settings/ProfileCard.h"

#include <span>
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Profiles.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/level/GameController.h"
#include "game/online/Account.h"

namespace game {
namespace {

// By id, from 1. No avatar has the id 3.
constexpr std::string_view kAvatars[] = {"ui/avatar1",       "ui/avatar2",
                                         "ui/avatar1",       "ui/puppy-avatar1",
                                         "ui/puppy-avatar2", "ui/puppy-avatar3"};
constexpr std::string_view kFrames[] = {"ui/avatar-frame", "ui/puppy-frame"};

/// Ids come from the server, which may know pictures that this version does not.
std::string_view PictureOf(std::span<const std::string_view> pictures, int id) {
  return id >= 1 && id <= std::ssize(pictures) ? pictures[id - 1] : pictures[0];
}

}  // namespace

REGISTER_COMPONENT(ProfileCard);

void ProfileCard::Show() {
  const int userId = DataLoginUtils::SyncUserId();
  const auto found = GameSetting::DicProfile.find(userId);
  const bool known = found != GameSetting::DicProfile.end();
  const std::string storedName = DataLoginUtils::SyncFullName;
  const ChangeProfileParam profile =
      known ? found->second
            : ChangeProfileParam{.fullname = storedName.empty() ? fmt::format("Guest{}", userId)
                                                                : storedName};

  txtUserId->SetText(fmt::format("UserID: {}", userId));
  txtUserName->SetText(profile.fullname);
  imgFrame->SetSprite(PictureOf(kFrames, profile.avatar_frame));
  imgAvar->SetSprite(PictureOf(kAvatars, profile.avatar_id));

  const std::string url = DataManager::GetInstance().GetDataSocial().avatarUrl;
  if (known && GameSetting::UseAvarFacebook && !url.empty() && GameController::IsInstanced()) {
    GameController::Instance()->LoadFaceBookOrGoogleAvatar(
        url, [](SpritePtr) {}, imgAvar);
  }
}

void ProfileCard::Reload() {
  Account::ReadOwnProfile(Weak([this](const Account::Reply& reply) {
    if (!reply.success) return Log::Error("Cant connect sever");
    Account::KeepOwnProfile(reply.data);
    Show();
  }));
}

}  // namespace game
