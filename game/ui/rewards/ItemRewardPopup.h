#pragma once

#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace engine {
class Image;
class Label;
class Skeleton;
}  // namespace engine

namespace game {

/// One reward as an icon with its amount. It only shows; granting is its host's business.
class ItemRewardPopup : public Component {
 public:
  /// The three steps below in one.
  void Show(Reward reward);

  void SetRewardType(REWARD_TYPE type) { Type = type; }
  void SetIcon(REWARD_TYPE type);
  /// This view is given infinite hearts in seconds; all those derived from it, in minutes.
  virtual void SetValueReward(int amount);

  /// The attributes `reward` and `amount` fill it from its template.
  void Describe(Attributes& attributes) override;

  REWARD_TYPE Type = REWARD_TYPE::Coins;
  Bound<Image> Icon{this, "Icon"};
  Bound<Label> txtNumber{this, "txtNumber"};

 protected:
  void OnLoaded() override;

 private:
  // A template without these shows the still pictures.
  MaybeBound<Skeleton> Frame_Avar{this, "Frame_Avar"};
  MaybeBound<Skeleton> Avar_Anim{this, "Avar_Anim"};
  std::optional<int> initialAmount;
};

/// The kit's view, and the one to use unless a screen needs more.
class RewardSlot : public ItemRewardPopup {
 public:
  void SetValueReward(int amount) override;
};

/// The view in the preview of a mission's box.
class ItemReviewMSB final : public RewardSlot {};

}  // namespace game
