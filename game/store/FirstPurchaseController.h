#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace platform::Links {
class Outcome;
}  // namespace platform::Links

namespace game {

class ItemRewardIAP2020;
class TextStyle;

/// Rewards a player's first purchase, in three stages: an invitation to the shop, a mail that
/// confirms the player's code, and the claim, whose rewards fly to the counters. A game with no
/// address to write to has no mail stage, and a mail that did not open confirms nothing, but
/// neither keeps her from her gift.
class FirstPurchaseController final : public PopupBase {
 public:
  /// The first one made; a destroyed one tests absent.
  static inline Ref<FirstPurchaseController> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::FirstPurchaseController; }
  int GetPriority() const override { return PriorityP; }
  void Hide() override;
  /// The mail that confirms the code: subject and body.
  static std::pair<std::string, std::string> ConfirmationMail();

  Bound<Node> Main{this, "Main"};

 private:
  enum class Stage { Invitation, Confirmation, Claim };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  Stage Current() const;
  void UpdateAction_UI();
  /// What the claim says of the mail: sent, not sent, or none to send.
  const char* ClaimText() const;
  void Go();
  void ClickBtnGo();
  void ClickbtnConfirm();
  Routine AwaitMail(platform::Links::Outcome mail);
  void ClickbtnClaim();
  static void Rewarded(const Reward& reward);
  Routine FlyAndClose();
  void ShowBar();

  Bound<TextStyle> txtTitle{this, "txtTitle"}, txtContent1{this, "txtContent1"};
  Bound<TextStyle> txtGo{this, "txtGo"};
  Bound<Button> btnStage{this, "btnStage"};
  BoundList<Node> ParentReward{this, "ParentReward"};
  Bound<Node> ParentGem{this, "ParentGem"};
  Bound<Label> txtGemAmount{this, "txtGemAmount"};  ///< On the headline picture.
  Handler onGo{this, "Go", &FirstPurchaseController::Go};
  std::vector<Ref<ItemRewardIAP2020>> itemFirstPurchases;
  RewardList rewards;
  int PriorityP = 4;
  bool click = false;
  bool CanClaim = false;
  bool holdsBar = false;
  bool closing = false;
  bool mailFailed = false;  ///< In this popup; the next may try again.
};

}  // namespace game
