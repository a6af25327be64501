#pragma once

#include <optional>
#include <string>

#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class TextStyle;

/// A friend of the social network who plays: their place, picture, name, team and stars.
class SocialItemFriends : public Component {
 public:
  /// A friend shows the network's picture of them, as every row of friends does: the address
  /// that the server keeps for them may name a server that is gone.
  void SetData(int _rank, const std::string& fbID, int teamId, const std::string& _fullName,
               int _stars);
  /// The player's own row shows the avatar they chose.
  void ShowOwnAvatar(int avatarId, const std::string& avatarUrl);

  std::string fbID;

 protected:
  void ShowRank(int rank);
  /// The friend's team badge and name; nothing for a friend in no team.
  void ShowTeam(int teamId);
  void ShowTeam(const std::string& name, int badge);

  Bound<Image> imgAvatar{this, "imgAvatar"};
  Bound<Label> txtUsername{this, "txtUsername"};
  Bound<Label> txtStars{this, "txtStars"};
  MaybeBound<Image> imgRank{this, "imgRank"};
  MaybeBound<TextStyle> txtRank{this, "txtRank"};
  MaybeBound<Node> imgAvatarTeam{this, "imgAvatarTeam"};
  MaybeBound<Label> txtTeamName{this, "txtTeamName"};
  std::optional<float> nameOverTeam;  ///< The name's height in the template, above the team.
};

/// The friends and what they can do for each other's hearts.
class SocialFriends final : public Component {
 public:
  static inline Ref<SocialFriends> Instance;

  /// Shows the friends afresh, if their screen is open.
  static void RefreshData();
  void SetData();
  void RequestAskHeart();
  void RequestSendHeart();
  void ConnectFB();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Fetch(bool asks);
  void ShowSample();

  Bound<Node> objFriends{this, "objFriends"};
  Bound<Node> objLogin{this, "objLogin"};
  Bound<Node> groupButton{this, "groupButton"};
  Bound<Node> target{this, "target"};
  Bound<Node> objAsk{this, "objAsk"};
  Bound<Node> objSend{this, "objSend"};
  Bound<Node> objInbox{this, "objInbox"};
  Handler onAsk{this, "RequestAskHeart", &SocialFriends::RequestAskHeart};
  Handler onSend{this, "RequestSendHeart", &SocialFriends::RequestSendHeart};
  Handler onAskLives{this, "OpenUIAskLives", [this] { objAsk->SetActive(true); }};
  Handler onConnect{this, "ConnectFB", &SocialFriends::ConnectFB};
  Handler onSample{this, "ShowSample", &SocialFriends::ShowSample};
};

}  // namespace game
