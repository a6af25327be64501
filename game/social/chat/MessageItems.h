#pragma once

#include <optional>
#include <string_view>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Button;
class Image;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class APIBase;

/// One row of the team chat. The list reuses rows, so `UpdateUi` sets everything it owns.
class MessageItemBase : public Component {
 public:
  void Init(const MessageData& msgData);
  virtual void UpdateUi() {}
  /// When this player's help was taken.
  virtual void PlayAnimation();
  virtual void ResizeContent() {}
  /// A request without an end time has ended.
  bool IsExpiredMsg() const;

  const MessageData& Data() const { return data; }

  /// The template of a row for `entry`: a member's own rows differ from everyone else's.
  static std::string TemplateFor(const MessageData& entry, int playerId);
  static std::string StickerSprite(int category, int id);

 protected:
  /// The author's picture, or the default one.
  void ShowAvatar(Ref<Image> avatar) const;
  /// Whether this player may still help with the request.
  bool MayHelp(int most) const;
  /// Whether this player already helped with another member's request.
  bool HasHelped() const;

  MessageData data;
};

/// A line of text, drawn as it was written: the list never reads tags in it.
class ItemChat final : public MessageItemBase {
 public:
  void UpdateUi() override;
  /// A long line makes its bubble and its row taller, up to a point, rather than its letters tiny.
  void ResizeContent() override;

 private:
  /// Keeps the age under the line true while the chat stays open: its seconds count on.
  void Update() override;

  Bound<Node> bubble{this, "bubble"};
  Bound<Label> txtMsg{this, "txtMsg"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Label> txtTime{this, "txtTime"};
  Bound<Image> imgAvatar{this, "imgAvatar"};
  struct Sizes {
    Vec2 row, bubble, text;
  };
  std::optional<Sizes> oneLine;
  float sinceTimeShown = 0;
};

class ItemMsgSticker final : public MessageItemBase {
 public:
  void UpdateUi() override;

 private:
  Bound<Label> txtName{this, "txtName"};
  Bound<Image> imgAvatar{this, "imgAvatar"};
  Bound<Image> imgSticker{this, "imgSticker"};
};

/// A member's request for hearts, which three others can help with.
class ItemMsgHeart final : public MessageItemBase {
 public:
  static constexpr int kMostHelps = 3;

  void UpdateUi() override;
  void Describe(Attributes& attributes) override { attributes.Add("numberAccept", numberAccept); }

 private:
  void AcceptHeart();
  void btnGoClick();

  Bound<Label> txtUsername{this, "txtUsername"};
  Bound<Label> txtnumHeart{this, "txtnumHeart"};
  Bound<Image> imgAvatar{this, "imgAvatar"};
  Bound<ProgressBar> helpProgress{this, "helpProgress"};
  MaybeBound<Button> btnHelp{this, "btnHelp"};
  MaybeBound<Button> btnGo{this, "btnGo"};
  MaybeBound<Node> objHelped{this, "objHelped"};  ///< Says that this player's heart went.
  Handler onHelp{this, "AcceptHeart", &ItemMsgHeart::AcceptHeart};
  Handler onGo{this, "btnGoClick", &ItemMsgHeart::btnGoClick};
  int numberAccept = 0;
};

/// A member's request for one boost.
class ItemMsgBoost final : public MessageItemBase {
 public:
  static constexpr int kMostHelps = 1;

  void UpdateUi() override;

 private:
  void AcceptBoost();

  Bound<Label> txtUsername{this, "txtUsername"};
  Bound<Label> txtnumboost{this, "txtnumboost"};
  Bound<Image> imgBoost{this, "imgBoost"};
  Bound<Image> imgAvatar{this, "imgAvatar"};
  Bound<ProgressBar> helpProgress{this, "helpProgress"};
  MaybeBound<Button> btnHelp{this, "btnHelp"};
  MaybeBound<Node> objSent{this, "objSent"};      ///< On the asker's own card.
  MaybeBound<Node> objHelped{this, "objHelped"};  ///< On the others'.
  Handler onHelp{this, "AcceptBoost", &ItemMsgBoost::AcceptBoost};
};

/// A notice that someone joined (green) or left (red), in the player's language.
class ItemMsgNotice final : public MessageItemBase {
 public:
  void UpdateUi() override;
  /// The words for the notice's kind around the member's name; the server's when it names nobody.
  static std::string NoticeText(const MessageData& entry);

 private:
  Bound<Label> txtMsg{this, "txtMsg"};
};
using ItemMsgJoinTeam = ItemMsgNotice;
using ItemMsgLeaveTeam = ItemMsgNotice;

/// A player asks the owner to let them in.
class ItemMsgAcceptTeam final : public MessageItemBase {
 public:
  void UpdateUi() override;

  /// The player who asks.
  int request_id = 0;

 private:
  void ClickYes();
  void ClickNo();
  void Answer(APIBase&& request);

  Bound<Label> txtMsg{this, "txtMsg"};
  Handler onYes{this, "ClickYes", &ItemMsgAcceptTeam::ClickYes};
  Handler onNo{this, "ClickNo", &ItemMsgAcceptTeam::ClickNo};
};

}  // namespace game
