#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// Shows what a mission's box holds. It grants nothing.
class ReviewRewardMSB final : public PopupBase {
 public:
  static inline Ref<ReviewRewardMSB> Instance;

  void CreateOneItem(REWARD_TYPE type, int number);

  NamePopups GetNamePopup() const override { return NamePopups::ReviewRewardMSB; }
  void Hide() override;

 private:
  void OnCreated() override;
  void ShowSample();

  Bound<Node> Parent{this, "Parent"};
  Handler onSample{this, "ShowSample", &ReviewRewardMSB::ShowSample};
};

}  // namespace game
