#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// Rewards three stars on every level of a restaurant, once. The event `InitFullStar` tells it
/// which restaurant.
class FullStar final : public PopupBase {
 public:
  static inline Ref<FullStar> Instance;

  static bool IsRewarded(int idRestaurant);

  NamePopups GetNamePopup() const override { return NamePopups::FullStar; }
  int GetPriority() const override { return 9; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void UpdateUI(int idRestaurant);
  void AddReward();
  /// Empty if it has been granted before.
  RewardList Grant();

  Bound<Image> IconRes{this, "IconRes"};
  Bound<Label> txtName{this, "txtName"};
  Handler onContinue{this, "AddReward", &FullStar::AddReward};

  int IDRes = 0;
};

}  // namespace game
