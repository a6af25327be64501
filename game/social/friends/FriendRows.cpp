/*
 * Fills the rows and badges of the friends screens and fetches the pictures they show.
 * `ShowFriendPicture` is the common path: it looks in the run's cache by network id, and on a miss
 * shows a waiting picture while the network is asked, then caches the reply for the next row.
 * FriendsItem and LoadAvata choose their picture whenever they are enabled, so their fields must
 * be set before that. FriendsInfo records ticked friends in two lists in `GameSetting`, which
 * outlive the row.
 */
#include "game/social/friends/FriendRows.h"

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/NotificationCenter.h"
#include "game/core/setting/Social.h"
#include "game/online/ServerUrl.h"
#include "game/social/SocialResouces.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(FriendsItem);
REGISTER_COMPONENT(FriendsInfo);
REGISTER_COMPONENT(LoadAvata);
REGISTER_COMPONENT(ShowFBAvatar);
REGISTER_COMPONENT(FBUserUI);

namespace {

constexpr int kPictureSize = 200;
constexpr char kWaiting[] = "ui/avt";              // A chef's hat: the picture is on its way.
constexpr char kNoPicture[] = "ui/avata_default";  // The network has no picture of them.
constexpr int kPlates = 3;

// The name of an avatar badge: tucked in beside the picture, or slid out to be read.
constexpr Vec2 kNameIn{0, 25}, kNameInTween{0, 50}, kNameOut{150, 50};
constexpr float kNameInX = 10, kNameOutX = 92, kNameRestX = 20;
constexpr float kSlideIn = 0.2f, kSlideOut = 0.3f;

std::string PictureOf(const std::string& networkId) {
  return FBUserInfo{networkId, ""}.getAvatarURL(kPictureSize);
}

}  // namespace

std::string FBUserInfo::getAvatarURL(int size) const {
  if (m_FBID.empty()) return {};
  return fmt::format("{}/{}/picture?type=square&height={}&width={}", ServerUrl::Graph(), m_FBID,
                     size, size);
}

void ShowFriendPicture(Ref<Image> image, const std::string& networkId) {
  auto& pictures = GameSetting::lstAvataFriends;
  if (const auto known = pictures.find(networkId); known != pictures.end()) {
    return image->SetSprite(known->second);
  }
  image->SetSprite(kWaiting);
  // Without an id or a loader nothing is asked for, and the waiting picture stays.
  if (networkId.empty() || !SocialResouces::Instance()) return;
  SocialResouces::Instance()->LoadFaceBookOrGoogleAvatar(
      PictureOf(networkId),
      [image, networkId](SpritePtr picture) {
        // Cached before the image is looked at, so the picture is kept even if the row has gone by
        // the time it arrives. When two rows asked for the same friend, the first reply stays in
        // the cache.
        GameSetting::lstAvataFriends.try_emplace(networkId, picture);
        if (image) image->SetSprite(picture);
      },
      [image] {
        if (image) image->SetSprite(kNoPicture);  // Kept nowhere: tried again next time.
      });
}

// A ranked chef.

void FriendsItem::SetRank(int rank) {
  // Both marks go first because a row can be ranked again: one that showed the plate for 2 and now
  // gets 5 must show only the number.
  imgRank->SetActive(false);
  txtRank->GetNode().SetActive(false);
  if (rank == 0) return;
  if (rank <= kPlates) {
    imgRank->SetSprite(fmt::format("social/rank{}", rank));
    imgRank->SetActive(true);
  } else {
    txtRank->SetText(std::to_string(rank));
    txtRank->GetNode().SetActive(true);
  }
}

void FriendsItem::Show(const std::string& name, const std::string& mapName,
                       const std::string& level) {
  txtName->SetText(name);
  txtMapName->SetText(mapName);
  txtLevel->SetText(level);
}

void FriendsItem::OnStarted() {
  checkSeclect->changed.Add(this, [](bool) { AudioManage::PlayButtonClick(); });
}

void FriendsItem::OnEnabled() {
  if (isAvataDefault) return;  // The template's own picture stays.
  // A known player goes before the network's picture; `fId` is used only when `player` is empty.
  if (player) return player->ShowPicture(imgPic.Get());
  ShowFriendPicture(imgPic.Get(), fId);
}

// A friend to ask.

void FriendsInfo::OnStarted() {
  Checkbox->changed.Add(this, [this](bool check) { ChangeListAsk(check); });
}

void FriendsInfo::ShowInfo(const std::string& name, const std::string& id) {
  // ChangeListAsk files the friend under these two fields, so they have to be set before the box
  // is ticked.
  ID = id;
  Name = name;
  txtName->SetText(name);
}

void FriendsInfo::ChangeListAsk(bool check) {
  auto& ids = GameSetting::LstIDFriends;
  auto& names = GameSetting::LstNameFriends;
  // Looked up by id, so a repeated tick adds nobody twice and clearing a friend who was never
  // ticked changes nothing.
  const bool held = std::ranges::find(ids, ID) != ids.end();
  if (check && !held) {
    ids.push_back(ID);
    names.push_back(Name);
  } else if (!check && held) {
    std::erase(ids, ID);
    if (const auto name = std::ranges::find(names, Name); name != names.end()) names.erase(name);
  }
}

// An avatar badge.

void LoadAvata::OnEnabled() {
  // A badge that was hidden with its name out comes back with it tucked in, and the flag, the
  // clipping, the size and the place have to agree on that.
  isHideName = false;
  mask->clip = true;
  rectname->SetSize(kNameIn);
  rectname->SetLocalPosition({kNameRestX, 0});
  txtNameFriend->SetText(strName);
  ShowFriendPicture(avata.Get(), fb_ID);
}

void LoadAvata::ShowName() {
  if (isHideName) {
    // Clipping returns before the pill shrinks; otherwise the whole name would show outside it
    // during the slide.
    mask->clip = true;
    Tween(rectname.Get()).Size(kNameInTween, kSlideIn);
    Tween(rectname.Get()).MoveX(kNameInX, kSlideIn);
    isHideName = false;
    return;
  }
  // The name is cut to its pill while the pill grows, and whole once it has.
  Tween(rectname.Get()).Size(kNameOut, kSlideOut).OnComplete([this] { mask->clip = false; });
  Tween(rectname.Get()).MoveX(kNameOutX, kSlideOut);
  isHideName = true;
}

// Listening for the login.

void ShowFBAvatar::OnEnabled() {
  NotificationCenter::AddObserver(this, "FacebookLoginSuccess", [](const auto&) {
    Log::Info("ShowFBAvatar Go FacebookLoginSuccess ");
  });
}

void ShowFBAvatar::OnDisabled() {
  // Pairs with the registration in OnEnabled, so showing the component again does not leave an
  // earlier one behind.
  NotificationCenter::RemoveObserver(this, "FacebookLoginSuccess");
}

}  // namespace game
