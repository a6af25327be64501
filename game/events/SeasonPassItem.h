#pragma once

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace engine {
class Image;
class Particles;
class Skeleton;
}  // namespace engine

namespace game {

class TextStyle;

/// The bubble that explains a reward of the season pass: 1 that it needs the pass, 2 that it is
/// claimed, 3 that it is not reached yet, this high above `anchor`. Any other number shows none.
void ShowSeasonPassInfo(int idTextBox, Node& anchor, float notReachedHeight);
/// Before the purchase a reached premium reward's button sells the pass rather than claims: it is
/// a gold one that says Unlock.
void ShowPremiumButton(Node& button, bool bought);

/// One tier of the season pass: its number on the track, a free reward below it and a premium one
/// above, each with a claim button or a tick, and the lock that marks how far the player has come.
class SeasonPassItem final : public Component {
 public:
  /// Set by the screen before the cell is activated.
  int ID = 0;
  bool specialReward = false;  ///< Its premium reward is one of the season's highlights.

  /// The tier's number, whether it is reached, and the lock at the frontier.
  void UpdateUI();
  void UpdateUIRewardBuy();
  void UpdateUIRewardFree();
  /// The premium lock springs open after the purchase.
  void PlayAnimUnLockBuy();
  void SetIconUnlock();
  void ResetIconLock();

  /// Grants a slot's rewards, marks it claimed and shows them.
  void ReadReward(const RewardList& rewards, bool isPurchase);

  /// The picture of its premium reward, for the screen's badge.
  SpritePtr SpecialSprite() const;

  // The pieces that the screen's unlock animation moves.
  Bound<Node> obIconLock{this, "obIconLock"}, obLineTop{this, "obLineTop"};
  Bound<Node> oblineBot{this, "oblineBot"}, LockLevel{this, "LockLevel"};
  Bound<Node> imgBlack{this, "imgBlack"};
  Bound<Particles> EffectIconLock{this, "EffectIconLock"};

  bool isCanClaimFree = false, isCanClaimBuy = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool IsReached() const;
  bool IsClaimed(bool isPurchase) const;
  void InitUIRewardBuy();
  void ClickbtnClaimBuy();
  void ClickbtnClaimFree();
  void ClickbtnItemBuy();
  void ClickbtnItemFree();
  void InitTextBox(int idTextBox, Node& anchor);
  void FlyItem(Reward reward, bool isPurchase);
  Routine UnlockBuy();

  Bound<Image> imgRewardBuy{this, "imgRewardBuy"}, imgRewardFree{this, "imgRewardFree"};
  Bound<TextStyle> txtCountBuy{this, "txtCountBuy"}, txtCountFree{this, "txtCountFree"};
  Bound<TextStyle> txtLevel{this, "txtLevel"};
  Bound<Node> btnClaimBuy{this, "btnClaimBuy"}, btnClaimFree{this, "btnClaimFree"};
  Bound<Node> imgLockBuy{this, "imgLockBuy"};
  Bound<Skeleton> animLockBuy{this, "animLockBuy"};
  Bound<Node> imgtickBuyClaimed{this, "imgtickBuyClaimed"};
  Bound<Node> imgtickFreeClaimed{this, "imgtickFreeClaimed"};
  Bound<Image> imgIconLevel{this, "imgIconLevel"};
  Bound<Image> imgFrameBuy{this, "imgFrameBuy"}, imgFrameFree{this, "imgFrameFree"};
  Bound<Node> PosAvar_Anim{this, "PosAvar_Anim"};

  Handler onClaimBuy{this, "ClickbtnClaimBuy", &SeasonPassItem::ClickbtnClaimBuy};
  Handler onClaimFree{this, "ClickbtnClaimFree", &SeasonPassItem::ClickbtnClaimFree};
  Handler onItemBuy{this, "ClickbtnItemBuy", &SeasonPassItem::ClickbtnItemBuy};
  Handler onItemFree{this, "ClickbtnItemFree", &SeasonPassItem::ClickbtnItemFree};

  RewardList DicRewardBuy, DicRewardFree;
  RewardList Rewards;  ///< What the running claim shows.
  std::string TypeBundle;
  int TypeFameBuy = 0, TypeFameFree = 0;
};

}  // namespace game
