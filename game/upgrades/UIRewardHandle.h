#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
class Skeleton;
}  // namespace engine

namespace game {

/// A gift box that pays a fixed number of coins for a restaurant's upgrade progress.
class UIRewardHandle final : public Component {
 public:
  /// Plays the show, even while the game is paused.
  void OnShowRewardEffect();
  void Describe(Attributes& attributes) override { attributes.Add("reward", reward); }

  int reward = 0;

 private:
  Routine Reveal();
  void OnClickClaimButton();
  void AddCoins(int coins);

  Bound<Node> PopupRewardIAP{this, "PopupRewardIAP"};
  Bound<Node> groupReward{this, "groupReward"};
  Bound<Node> groupCoin{this, "groupCoin"};
  Bound<Label> txtNumCoinIAP{this, "txtNumCoinIAP"};
  Bound<Skeleton> box{this, "box"};
  Bound<Node> btnOK{this, "btnOK"};
  Handler onUpgrade{this, "OnRewardUpgrade", &UIRewardHandle::OnShowRewardEffect};
  Handler onShow{this, "onShowReward", &UIRewardHandle::OnShowRewardEffect};
  Handler onClaim{this, "OnClickClaimButton", &UIRewardHandle::OnClickClaimButton};
};

}  // namespace game
