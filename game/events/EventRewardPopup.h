#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ItemRewardPopup;

/// A live event's prize: a gift box flies in, bursts and shows what it holds, and the claim pays
/// what it shows, once, and sends each reward to its counter. Whoever fills it grants nothing.
class EventRewardPopup : public PopupBase {
 public:
  static inline Ref<EventRewardPopup> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::EventRewardPopup; }
  void Show() override;
  void Hide() override;

  /// Adds a reward that the claim pays.
  virtual void CreateOneItems(Reward reward);
  void DeleteItemsReward();

  bool isComplete = false;  ///< It has been hidden.

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  ItemRewardPopup& AddItem(Reward reward);

  Bound<Node> Parent{this, "Parent"};
  std::vector<Ref<ItemRewardPopup>> Clones;

 private:
  void ShowBox(Vec2 from);
  void Burst();
  void Claim();
  void Arrive(ItemRewardPopup& item, float distance, float farthest);
  static Vec2 EndPoint(REWARD_TYPE type);

  void ShowSample();

  Bound<engine::Button> btnClaim{this, "btnClaim"};
  Bound<engine::Image> imgBoxGift{this, "imgBoxGift"};
  Handler onSample{this, "ShowSample", &EventRewardPopup::ShowSample};
  std::vector<SpritePtr> CacheBoxGifts;
  bool isClick = false;
  RewardList prizes;  ///< What the claim pays.
};

/// What an event's prize holds, in a bubble over the point tapped; any tap beside it closes it.
class EventReviewReward final : public EventRewardPopup {
 public:
  static inline Ref<EventReviewReward> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::EventReviewReward; }
  void Show() override;
  void CreateOneItems(Reward reward) override;

  Vec2 PosPopup{0};

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void Place(Vec2 at);
};

}  // namespace game
