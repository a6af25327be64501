#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/social/friends/SocialFriends.h"

namespace engine {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

struct RequetsInfo;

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
  Bound<Button> btnAccept{this, "btnAccept"};  ///< Where the refusal of a life is said.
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
  void ShowWhatIsLeft();

  Bound<Node> LstInboxItems{this, "LstInboxItems"};
  Bound<Node> ObjInboxItems{this, "ObjInboxItems"};
  Bound<Node> objAcceptNull{this, "objAcceptNull"};
  Bound<Node> btnAcceptAll{this, "btnAcceptAll"};
  std::vector<Ref<ItemsRequet>> listItemsRequet;
  Handler onAcceptAll{this, "AcceptAll", &AcceptHeartController::AcceptAll};
  Handler onBack{this, "Back", [this] { SetActive(false); }};
};

}  // namespace game
