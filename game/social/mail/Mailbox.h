#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Records.h"
#include "game/data/RewardType.h"
#include "game/data/SocialRecords.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class ItemRewardPopup;

/// The player's mail as the server last listed it, shared by the map, the mailbox and the team
/// chat. Absent until a list came, or when its text did not read.
std::optional<std::vector<EmailData>>& MailCache();

/// Asking the server for the mailbox.
namespace Mailbox {
/// The mail button's way in: empties the cache, asks for the list and opens the mailbox.
void Open();
/// The team chat's mail tab: its heart gifts, afresh.
void ListForTeam();
/// Asks for the list again and shows its count on the mail button.
void Count();
/// Shows a count on the mail button; none below 1.
void ShowCount(int count);
/// A mail whose gift the server gave or refused: the server lists it no more, nor does the cache.
void Forget(int emailId);
/// Heard when the cache changed: a list came, a mail went, or a claim began.
Signal<>& Changed();
}  // namespace Mailbox

class EmailDetail;

/// One mail of the mailbox's list.
class EmailItem final : public Component {
 public:
  void SetData(const EmailData& mail);
  /// Shows it in the detail panel and tells the server it was read.
  void Select();
  void DeSelect();
  void ReadMail();

  EmailData emailData;

 private:
  Bound<Button> btnChoose{this, "btnChoose"};
  Bound<Label> txtSender{this, "txtSender"};
  Bound<Label> txtMsg{this, "txtMsg"};
  Bound<Label> txtTime{this, "txtTime"};
  Bound<Image> imgBG{this, "imgBG"};
  Bound<Node> objArrow{this, "objArrow"};
  Handler onChoose{this, "OnClickBtnChoose", &EmailItem::Select};
};

/// The mailbox popup: the list of mails beside the one that is chosen.
class MailManage final : public PopupBase {
 public:
  /// The one that is open, if any.
  static inline Ref<MailManage> instance;

  /// Builds the list afresh from the mail cache.
  void RefreshData();
  void ClearListMail();
  void OnClickCloseButton();
  void Hide() override;

  const std::vector<Ref<EmailItem>>& Items() const { return lstEmailItem; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void ShowSample();

  Bound<EmailDetail> mailDetail{this, "mailDetail"};
  Bound<Node> ItemMail{this, "ItemMail"};
  Bound<Node> target{this, "target"};
  Bound<Node> objEmpty{this, "objEmpty"};
  std::vector<Ref<EmailItem>> lstEmailItem;
  Handler onClose{this, "OnClickCloseButton", &MailManage::OnClickCloseButton};
  Handler onSample{this, "ShowSample", &MailManage::ShowSample};
};

/// The chosen mail in full, with its gifts and the button that claims them.
class EmailDetail final : public Component {
 public:
  static inline Ref<EmailDetail> Instance;

  /// Without a mail chosen: how many there are, or that there are none.
  void ShowNoMail(bool isNomail, int numMail);
  void ShowMailDetail(int id, const std::string& content, const std::string& timeExpire,
                      const std::string& gift,
                      const std::optional<std::vector<GameRewardItem>>& rewardItem);
  /// The mail's title over its text: a mail may have no text, and the title is all it says.
  void ShowTitle(const std::string& title);
  void ClaimGift();
  /// A single heart while the hearts are full: it would be lost.
  bool CheckFullHeart() const;
  bool CheckExpireMail();

  int idMail = 0;
  bool isClaim = false;
  std::vector<int> lstIDMailClaim;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnGranted(int emailId, const RewardList& rewards);
  void OnRefused(int emailId);
  void EffectReward(const RewardList& rewards);
  Node* GetPosEnd(REWARD_TYPE type) const;
  void ClearItemEffect();
  void ShowClaimed(bool claimed);

  Bound<Label> txtTitle{this, "txtTitle"};
  Bound<Label> txtContent{this, "txtContent"};
  Bound<Node> objGroupgift{this, "objGroupgift"};
  Bound<Label> txtNoMail{this, "txtNoMail"};
  Bound<Button> btnClaim{this, "btnClaim"};
  Bound<Node> objClaimed{this, "objClaimed"};
  Bound<Node> ObjGift{this, "ObjGift"};  ///< A slot of each reward type, "gift0" to "gift17".
  Bound<Node> Parent{this, "Parent"};
  Handler onClaim{this, "ClaimGift", &EmailDetail::ClaimGift};

  std::optional<std::vector<GameRewardItem>> lstRewardItem;
  std::string giftText;
  std::string timeExprireString;
  DateTime dateTimeExpire;
  std::vector<Ref<Node>> Clones;
};

}  // namespace game
