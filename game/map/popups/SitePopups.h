#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/Opening.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Label;
}

namespace game {

class RewardSlot;
class SitePicture;
struct SitePlan;

/// Presents a restaurant or a landmark with its gift. It grants nothing.
class SitePopup : public PopupBase {
 public:
  void ShowSite(const SitePlan& plan);
  void ShowGift(const RewardList& rewards, bool isMystery);

 private:
  void Sample();

  Bound<SitePicture> picture{this, "picture"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> rewardRow{this, "rewardRow"};
  Bound<Node> mystery{this, "mystery"};
  Handler onSample{this, "Sample", &SitePopup::Sample};
};

class NewRestaurant final : public SitePopup {};
class NewLandmark final : public SitePopup {};

/// Tells of a restaurant that is still locked.
class UIRestaurantInfo final : public SitePopup, public OpensWith<int> {
 public:
  void OnSetData(int idRestaurant);
  void Opened(int idRestaurant) override { OnSetData(idRestaurant); }

 private:
  Bound<Label> txtKeys{this, "txtKeys"};
};

/// A box for the player to open. What it holds is theirs already.
class MysteryGift final : public PopupBase {
 public:
  void Hold(Reward reward);

 private:
  Routine Open();

  Bound<Node> btnBox{this, "btnBox"};
  Bound<Node> lid{this, "lid"};
  Bound<Node> txtHint{this, "txtHint"};
  Bound<RewardSlot> prize{this, "prize"};
  Bound<Node> btnClaim{this, "btnClaim"};
  Handler onOpen{this, "Open", &MysteryGift::Open};
};

}  // namespace game
