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
struct PlayerLook;

/// A friend of the social network who plays: their place, picture, name, team and stars.
class SocialItemFriends : public Component {
 public:
  /// Named and pictured as on every other screen.
  void SetData(int _rank, const PlayerLook& player, int teamId, int _stars);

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
