#include "engine/text/Label.h"
#include "game/services/ads/AdmobController.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// For testers: the first network's two ad units. Nothing in the game opens it.
class KeyAds final : public PopupBase {
  void OnEnabled() override {
    const Ref<AdmobController> ads = AdmobController::Instance();
    txtInterstitial->SetText("ID_InterstitialAds\n" + ads->ID_InterstitialAds);
    txtReward->SetText("ID_RewardAds\n" + ads->ID_RewardAds);
  }

  Bound<Label> txtInterstitial{this, "txtInterstitial"};
  Bound<Label> txtReward{this, "txtReward"};
};

REGISTER_COMPONENT(KeyAds);

}  // namespace game
