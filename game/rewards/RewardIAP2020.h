#pragma once

#include "game/core/RunValue.h"
#include "game/rewards/reveal/RewardReveal.h"

namespace game {
class RollingTextFade;
}

namespace game {

/// Reveals what a purchase brought, under fireworks.
class RewardIAP2020 : public RewardReveal {
 public:
  /// The store starts no purchase while there is one.
  static inline Ref<RewardIAP2020> Instance;
  /// The steps by which the player came here from a level. "CheckShowWelcomePack" and then
  /// "buyIAPSales" is an offer bought after a result, which leads on to the map.
  static inline auto& UserinteractBuyIAPGamePlay = RunValue<std::vector<std::string>>();
  /// An open season-pass screen plays its purchase animation on this.
  static Signal<>& Closing();

  RewardIAP2020() : RewardReveal{{.iconScale = 0.3f, .closeAfter = 1.5f}} {}

  NamePopups GetNamePopup() const override { return NamePopups::RewardIAP2020; }

 protected:
  void OnCreated() override;
  void OnEnabled() override { StartRoutine(ShowItems()); }
  void OnDestroyed() override { UserinteractBuyIAPGamePlay.clear(); }
  Routine FlyItemReward() override;
  void OnClosing() override;

 private:
  Routine ShowItems();
  void SetFireworks(bool on);

  BoundList<Node> lstPhaohoa{this, "lstPhaohoa"};  ///< The fireworks.
  MaybeBound<RollingTextFade> txtPurFade{this, "txtPur"};
};

}  // namespace game
