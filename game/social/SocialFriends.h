#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/ui/popup/Opening.h"

namespace engine {
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

class TextStyle;

/// One pending app request from a friend.
struct RequetsInfo {
  std::string id;  ///< The sender's network id.
  std::string message;
  std::string title;  ///< The sender's name.
  std::string btnName;
  std::string requetID;
};

namespace GameSetting {
/// The pending requests by their id: friends who ask for a life, and friends who sent one.
inline auto& LstInfoAsk = RunValue<std::map<std::string, RequetsInfo>>();
inline auto& LstInfoSend = RunValue<std::map<std::string, RequetsInfo>>();
}  // namespace GameSetting

/// The lives that friends exchange as app requests of the social network.
namespace LivesRequests {
inline constexpr char kAsk[] = "ask_lives";
inline constexpr char kSend[] = "send_lives";
/// The picture of a friend by their network id, as the rows show it.
std::string PictureAddress(const std::string& networkId);
/// The requests of that type in a reply of the network. An entry that does not read is skipped.
std::map<std::string, RequetsInfo> Read(const std::string& raw, std::string_view type);
/// The data text of an outgoing request.
std::string DataText(std::string_view type);
/// "timeask_" and the friend's id: the local date on which the player last asked them.
std::string AskStampKey(const std::string& networkId);
std::string Today();
}  // namespace LivesRequests

/// A friend of the social network who plays: their place, picture, name, team and stars.
class SocialItemFriends : public Component {
 public:
  void SetData(int _rank, const std::string& fbID, const std::string& avatarUrl, int avatarId,
               int teamId, const std::string& _fullName, int _stars);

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
};

/// The friends and what they can do for each other's hearts.
class SocialFriends final : public Component {
 public:
  /// Its popup, which the out-of-lives popup opens.
  static constexpr Opening kScreen{"Prefabs/UI/Social/Friends"};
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

/// A row that can be chosen.
class SocialItemAskLives final : public SocialItemFriends {
 public:
  Bound<Toggle> checkItem{this, "checkItem"};
};

/// Asks friends for lives; a friend asked today is offered again tomorrow.
class AskHeartController final : public Component {
 public:
  void RefreshData();
  void OnClickBtnAsk();
  void SelectAll(bool on);

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void ShowWhatIsLeft();

  Bound<Node> btnAsk{this, "btnAsk"};
  Bound<Toggle> btnSelectAll{this, "btnSelectAll"};
  Bound<Node> rowSelectAll{this, "rowSelectAll"};  ///< The toggle and its name.
  Bound<Node> objFriends{this, "objFriends"};
  Bound<Node> objListNull{this, "objListNull"};
  Bound<Node> objAllAsked{this, "objAllAsked"};
  Bound<Node> target{this, "target"};
  std::vector<Ref<SocialItemAskLives>> lstItemAsk;
  Handler onAsk{this, "OnClickBtnAsk", &AskHeartController::OnClickBtnAsk};
  Handler onBack{this, "Back", [this] { SetActive(false); }};
};

/// A friend's request for a life, to answer.
class SocialItemSendLives final : public Component {
 public:
  void SetData(const std::string& idFB, const std::string& _name, const std::string& _requestID);
  std::string fbID, idRequest;
  Bound<Toggle> checkItem{this, "checkItem"};

 private:
  Bound<Image> imgAvatar{this, "imgAvatar"};
  Bound<Label> txtUsername{this, "txtUsername"};
};

/// Sends lives to the friends who asked, and deletes the requests it answered.
class SendHeartController final : public Component {
 public:
  static inline Ref<SendHeartController> Instance;
  void RefreshData();
  void OnClickBtnSend();
  void SelectAll(bool on);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  void ShowWhatIsLeft();

  Bound<Node> btnSend{this, "btnSend"};
  Bound<Toggle> btnSelectAll{this, "btnSelectAll"};
  Bound<Node> rowSelectAll{this, "rowSelectAll"};  ///< The toggle and its name.
  Bound<Node> objFriends{this, "objFriends"};
  Bound<Node> objRequestNull{this, "objRequestNull"};
  Bound<Node> target{this, "target"};
  std::vector<Ref<SocialItemSendLives>> lstItemSend;
  Handler onSend{this, "OnClickBtnSend", &SendHeartController::OnClickBtnSend};
  Handler onBack{this, "Back", [this] { SetActive(false); }};
};

class AcceptHeartController;

/// A life that a friend sent.
class ItemsRequet final : public Component {
 public:
  void ShowInfo(const RequetsInfo& info);
  void GetRequets();

  std::string ID, IDRequet;

 private:
  Bound<Image> Avata{this, "Avata"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Label> txtButton{this, "txtButton"};
  Handler onAccept{this, "GetRequets", &ItemsRequet::GetRequets};
};

/// The lives that friends sent, turned into hearts once the network has deleted each request.
class AcceptHeartController final : public Component {
 public:
  static inline Ref<AcceptHeartController> Instance;
  void RefreshInbox();
  void AcceptAll();
  void ShowFullHeart();
  /// A request is gone from the network: one heart, and its row goes.
  void Accepted(const std::string& requestId);
  const std::vector<Ref<ItemsRequet>>& Items() const { return listItemsRequet; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Bound<Node> LstInboxItems{this, "LstInboxItems"};
  Bound<Node> ObjInboxItems{this, "ObjInboxItems"};
  Bound<Node> objAcceptNull{this, "objAcceptNull"};
  std::vector<Ref<ItemsRequet>> listItemsRequet;
  Handler onAcceptAll{this, "AcceptAll", &AcceptHeartController::AcceptAll};
  Handler onBack{this, "Back", [this] { SetActive(false); }};
};

}  // namespace game
