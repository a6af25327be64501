#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class RecyclingList;
}  // namespace engine

namespace game {

class TextStyle;

/// The chat of the player's team: its entries as the channel sends them, the line to type, the
/// stickers, and the request for hearts.
class ChatController final : public Component {
 public:
  /// The longest line, in UTF-16 units, that a player can send.
  static constexpr int kMostUnits = 299;
  /// After an own line, the seconds before the next.
  static constexpr float kBlockSeconds = 4;

  /// The panel that is showing, if one is.
  static inline Ref<ChatController> Instance;

  void ChangeTabChat();
  void ChangeTabMail();
  void OnClickBtnChat();
  void OnKeyBoardSubmit(std::string msg);
  void OnClickBtnSticker();
  void OnClickBtnAskHeart();
  void OnClickBtnAskBoost();
  void OnClickBtnNewMsg();
  void ScrollToItem(int itemIdx);
  /// A team's chat with a row of every kind and the longest names, for the gallery and its fit
  /// check.
  void ShowSample();

  const std::vector<MessageData>& Messages() const { return messageDatas; }
  bool InTimeBlockChat() const;

  Bound<Button> btnAskHeart{this, "btnAskHeart"};

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

  void Init();
  void InitOrReloadScrollView(bool resetPos);
  Node* OnGetItemByIndex(int idx);

  void OnGetCurrentMsgEvent(std::vector<MessageData>& datas);
  void OnNewMsgRecieveEvent(MessageData& data);
  void OnAcceptItemResult(MessageData& datas);
  void OnTeamHasRemoveEvent(std::vector<int>& ids);
  void OnGetRequestTimeEvent(engine::DateTime boost, engine::DateTime heart,
                             engine::DateTime server);

  void NeedBlockChatCheck();
  Routine CountDownChatBlock();
  void OnBlockChat();
  void OnEnableChat();
  void CheckBtnAskHeart();
  Routine CountDownAskHeart();
  void EnableBtnAskHeart();
  void DisBtnAskHeart();
  /// The shown row of an entry, if it is in sight.
  Node* ShownItemOf(int requestId) const;

  Bound<RecyclingList> scrollMsg{this, "scrollMsg"};
  Bound<Button> btnChat{this, "btnChat"};
  Bound<Button> btnSticker{this, "btnSticker"};
  Bound<Button> btnTabChat{this, "btnTabChat"};
  Bound<Button> btnTabMail{this, "btnTabMail"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> imgAvatar{this, "imgAvatar"};  ///< The team's badge.
  Bound<TextStyle> txtChat{this, "txtChat"};
  Bound<TextStyle> txtAskHeart{this, "txtAskHeart"};
  /// The wait till the next ask, in place of `txtAskHeart`: one line, whatever the language.
  Bound<TextStyle> txtAskHeartTime{this, "txtAskHeartTime"};
  Bound<InputField> inputChat{this, "inputChat"};
  Bound<Node> objSticker{this, "objSticker"};
  Bound<Node> objAskBoost{this, "objAskBoost"};
  Bound<Node> tabChat{this, "tabChat"};
  Bound<Node> tabMail{this, "tabMail"};
  Bound<Node> objEmpty{this, "objEmpty"};

  Handler onChat{this, "OnClickBtnChat", &ChatController::OnClickBtnChat};
  Handler onSticker{this, "OnClickBtnSticker", &ChatController::OnClickBtnSticker};
  Handler onAskHeart{this, "OnClickBtnAskHeart", &ChatController::OnClickBtnAskHeart};
  Handler onAskBoost{this, "OnClickBtnAskBoost", &ChatController::OnClickBtnAskBoost};
  Handler onTabChat{this, "ChangeTabChat", &ChatController::ChangeTabChat};
  Handler onTabMail{this, "ChangeTabMail", &ChatController::ChangeTabMail};
  Handler onSample{this, "ShowSample", &ChatController::ShowSample};

  std::vector<MessageData> messageDatas;
  bool initScrollView = false;
  engine::DateTime timeBlockSpamer, boostRequestTime, heartRequestTime, serverTime;
  RoutineHandle heartCountdown, chatCountdown;
  bool enableFilterWord = false;
  float elapsedFilterTime = 0;
};

}  // namespace game
