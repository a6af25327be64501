#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/social/PlayerLook.h"

namespace engine {
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

namespace GameSetting {
/// The friends' pictures by their network id, kept for the run.
inline auto& lstAvataFriends = RunValue<std::map<std::string, SpritePtr>>();
}  // namespace GameSetting

/// A friend of the social network, as the friends screens know them.
struct FBUserInfo {
  FBUserInfo() = default;
  FBUserInfo(std::string id, std::string name) : m_FBID{std::move(id)}, m_FBName{std::move(name)} {}

  FBUserInfo Clone() const { return *this; }
  void CopyValue(const FBUserInfo& other) { *this = other; }
  /// Their picture, `size` pixels square; "" for no id.
  std::string getAvatarURL(int size) const;

  std::string m_FBID, m_FBName;
};

/// A reply about friends.
struct DataFriends {
  DataFriends() = default;
  DataFriends(int status, std::string msg, std::map<std::string, std::string> data)
      : status{status}, msg{std::move(msg)}, data{std::move(data)} {}

  const std::string& ID() const { return id; }
  const std::string& Name() const { return name; }

  int status = 0;
  std::string msg;
  std::map<std::string, std::string> data;
  std::string id, name;
};

/// Shows a friend's picture from the run's cache, or fetches it into the cache.
void ShowFriendPicture(Ref<Image> image, const std::string& networkId);

/// A chef in the friends screen's ranking: their place, picture, name and where they are.
class FriendsItem final : public Component {
 public:
  /// 1 to 3 have a plate; a later place shows its number; 0 shows no place.
  void SetRank(int rank);
  void Show(const std::string& name, const std::string& mapName, const std::string& level);

  std::string fId;
  std::optional<PlayerLook> player;  ///< Known to the game; else the network's picture of `fId`.
  bool isAvataDefault = false;       ///< Keeps the template's picture.
  bool isDisable = false;

 private:
  void OnStarted() override;
  void OnEnabled() override;

  Bound<Label> txtName{this, "txtName"};
  Bound<Label> txtLevel{this, "txtLevel"};
  Bound<Label> txtRank{this, "txtRank"};
  Bound<Label> txtMapName{this, "txtMapName"};
  Bound<Image> imgPic{this, "imgPic"};
  Bound<Toggle> checkSeclect{this, "checkSeclect"};
  Bound<Image> imgRank{this, "imgRank"};
};

/// A friend to tick for the ask for lives.
class FriendsInfo final : public Component {
 public:
  void ShowInfo(const std::string& name, const std::string& id);
  void ChangeListAsk(bool check);

  std::string ID, Name;

 private:
  void OnStarted() override;

  Bound<Toggle> Checkbox{this, "Checkbox"};
  Bound<Image> ImgAvata{this, "ImgAvata"};
  Bound<Label> txtName{this, "txtName"};
  Handler onSample{this, "ShowSample", [this] { ShowInfo("Annabelle", "11"); }};
};

/// A friend's picture whose name slides out beside it at a tap, and back in at the next.
class LoadAvata final : public Component {
 public:
  void ShowName();
  bool IsNameOut() const { return isHideName; }

  std::string fb_ID, strName;

 private:
  void OnEnabled() override;

  Bound<Image> avata{this, "avata"};
  Bound<Label> txtNameFriend{this, "txtNameFriend"};
  Bound<Node> rectname{this, "rectname"};
  Bound<Node> mask{this, "mask"};
  Handler onTap{this, "ShowName", &LoadAvata::ShowName};
  Handler onSample{this, "ShowSample", [this] {
                     strName = "Annabelle";
                     OnEnabled();
                     ShowName();
                   }};
  bool isHideName = false;  ///< The name is out.
};

/// Listens for the social network's login while it is shown, and only notes it.
class ShowFBAvatar final : public Component {
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A friend's name, picture and login button, which do nothing yet.
class FBUserUI final : public Component {
 public:
  void LoadFBUserInfoFromCache() {}
  void OnClickLogin() {}
  void OnLoginSuccess(const FBUserInfo&) {}

 private:
  MaybeBound<Label> m_LbUserName{this, "m_LbUserName"};
  MaybeBound<Image> m_ImgAvatar{this, "m_ImgAvatar"};
  MaybeBound<Node> m_BtnLogin{this, "m_BtnLogin"};
};

}  // namespace game
