#pragma once

#include "game/rewards/BoxReward2020.h"
#include "game/rewards/RewardIAP2020.h"

namespace game {

/// The box that a premium bundle of the season pass comes in: it opens by itself.
class BoxRewardSSP final : public BoxReward2020 {
 public:
  static inline Ref<BoxRewardSSP> InstanceSSP;
  /// Looks 1 to 3; set before the first item.
  int idAnim = 1;

  /// Opens a box with these in it. A look other than 1 to 3 opens none.
  static Ref<BoxRewardSSP> Reveal(const RewardList& rewards, int look);

  NamePopups GetNamePopup() const override { return NamePopups::BoxRewardSSP; }

 protected:
  void OnCreated() override;
  void OnClosing() override {}
  bool PlaysPurchaseSound() const override { return false; }
  Routine PlayAnimBox() override;
  Routine ClickBox() override;
};

/// The plain popup of the season pass, for several rewards that come in no box.
class RewardPopupSSP final : public RewardIAP2020 {
 public:
  static inline Ref<RewardPopupSSP> InstanceSSP;

  static Ref<RewardPopupSSP> Reveal(const RewardList& rewards);

  NamePopups GetNamePopup() const override { return NamePopups::RewardPopupSSP; }

 protected:
  void OnCreated() override;
  void OnEnabled() override { StartRoutine(IEDelayShowBtn()); }
  void OnClosing() override {}
  bool PlaysPurchaseSound() const override { return false; }

 private:
  Routine IEDelayShowBtn();
};

}  // namespace game
