#pragma once

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

/// The grand gift at the end of the season pass: for holders of the pass, once the last tier is
/// reached and its own points are gathered beyond it.
class LastGiftSSP final : public Component {
 public:
  int ID = 0;
  int Point = 0;

  /// The claim button and the tick.
  void UpdateUIRewardBuy();
  /// The same once the points may have changed, and the lock.
  void UpdateUI();
  /// The lock springs open after the purchase; the screen may close again when it has gone.
  void AnimPurchase();
  bool IsClaimed() const;
  const SpritePtr& Sprite() const;

 private:
  void OnCreated() override;

  void ClickbtnClaim();
  void ClickbtnItemBuy();
  void ReadReward();
  void InitTextBox(int idTextBox);
  Routine Unlock();

  Bound<Node> btnBuy{this, "btnBuy"};
  Bound<Image> imgIconReward{this, "imgIconReward"};
  Bound<Skeleton> animLockBuy{this, "animLockBuy"};
  Bound<Node> imgtickBuyClaimed{this, "imgtickBuyClaimed"};
  Handler onClaim{this, "ClickbtnClaim", &LastGiftSSP::ClickbtnClaim};
  Handler onItem{this, "ClickbtnItemBuy", &LastGiftSSP::ClickbtnItemBuy};

  RewardList RewardData;
  int TypeBundle = 0;
};

}  // namespace game
