/*
 * Turns a reward list into slots under the given node.
 */
#include "game/map/popups/RewardRow.h"

#include "game/ui/rewards/ItemRewardPopup.h"

namespace game {

void FillRewardRow(Node& row, const RewardList& rewards) {
  float delay = 0.15f;
  for (const Reward& reward : rewards) {
    RewardSlot& slot = Instantiate<RewardSlot>("kit/RewardSlot", &row);
    slot.Show(reward);
    slot.GetNode().SetScale(0);
    // Raised before use, so the first slot waits 0.25 seconds and the next 0.35.
    Tween(slot).Scale(1, 0.3f).Ease(Ease::OutBack).Delay(delay += 0.1f);
  }
}

}  // namespace game
