#pragma once

#include "game/ui/rewards/ItemRewardPopup.h"

namespace engine {
class Particles;
}  // namespace engine

namespace game {

class TextStyle;

/// The view of the popups that reveal rewards: it shines while it is shown, and leaves a trail of
/// its own colour when it flies off.
class ItemRewardIAP2020 final : public RewardSlot {
 public:
  /// Gives the light behind the icon the icon's shape.
  void SetRangeLight();
  void RunEffect();
  /// A purchase goes without the last three of the background effects.
  void RunEffectBG(bool isIAP = true);
  void RunEffectStar();

  // For its flight.
  void SetColorLine();
  void OnActiveEffectLine();
  void OnActiveEffectAvar();
  void OnActiveEffectFrame();
  void OffEffectBG();
  void OffEffectStar();
  void OffEffectSkeleton();

 private:
  void ShowSample();

  Bound<Image> RangeLight{this, "RangeLight"};
  BoundList<Particles> effects{this, "effect"};
  BoundList<Particles> effectBG{this, "effectBG"};
  BoundList<Particles> effectline{this, "effectline"};
  BoundList<Node> lstEffectSkeleton{this, "effectSkeleton"};
  Bound<Particles> effecrStar{this, "effecrStar"};
  Bound<Particles> EffectAvar{this, "EffectAvar"};
  Bound<Particles> EffectFrame{this, "EffectFrame"};
  Handler onSample{this, "ShowSample", &ItemRewardIAP2020::ShowSample};
};

/// A reward of a mission, which its list fills in.
class ItemRewardMSB final : public Component {
 public:
  Bound<Image> imgIcon{this, "imgIcon"};
  Bound<Label> txtNum{this, "txtNum"};
};

/// A boost that has just been bought, which its shop row fills in.
class ItemEffectBuyBooster final : public Component {
 public:
  Bound<Image> imgIconboost{this, "imgIconboost"};
  Bound<TextStyle> txtQantity{this, "txtQantity"};
};

}  // namespace game
