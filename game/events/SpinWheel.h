#pragma once

#include <array>

#include "game/data/RewardType.h"
#include "game/rewards/ConvertCoinToGem.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

namespace game {

class TextStyle;

/// The lucky wheel: eight prizes, a few free spins a day, more for a video, and then gems.
class SpinWheel final : public PopupBase, public CoinShortfall {
 public:
  static inline Ref<SpinWheel> Instance;
  static constexpr int kSegments = 8;

  NamePopups GetNamePopup() const override { return NamePopups::SpinWheel; }

  /// The segment that a roll of 1 to 100 lands on, with the odds of the segments that cannot be
  /// won yet given to the others.
  static int SegmentOfRoll(int roll);
  /// The odds of each segment for this player, out of their sum.
  static std::array<int, kSegments> Odds();

  void DoSpin();
  void OnclickBtnWatchAds();
  /// Spins for all the player's coins and these gems.
  void DoSpinConvert(int gems);
  void PayConverted(int /*coins*/, int gems) override { DoSpinConvert(gems); }
  void Clam();
  void Close();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  void UpdateUI();
  void ShowGemPrice();
  void RandomReward();
  void ShowStep2();
  Routine OnPlayEffect();
  void RewardAds();
  void Arrive(int segment, int amount);
  void HidenCoinGem(int coin, int gem);
  void HidenBoot();
  void HidenHead();
  void Tracking(std::string_view key);
  void HideAllRewards();
  Node& PrizeIcon(int segment) const;
  Routine BlinkBulbs();

  Bound<engine::AudioSource> _audioSource{this, "_audioSource"};
  Bound<Node> Wheel{this, "Wheel"};
  BoundList<TextStyle> txtSpin{this, "txtSpin"};  ///< The amounts on the segments.
  Bound<TextStyle> txtFree{this, "txtFree"};
  Bound<TextStyle> txtCoins{this, "txtCoins"};
  Bound<Node> PopupRewardIAP{this, "PopupRewardIAP"};
  Bound<Node> groupReward{this, "groupReward"};
  Bound<Node> btnOK{this, "btnOK"};
  BoundList<Node> LstObjReward{this, "LstObjReward"};
  BoundList<TextStyle> lstTxtReward{this, "lstTxtReward"};
  Bound<Node> objSpinCoins{this, "objSpinCoins"};
  Bound<Node> objGroupButton{this, "objGroupButton"};
  Bound<engine::Button> btnSpin{this, "btnTurn"};
  Bound<engine::Image> imgBtnSpin{this, "imgBtnSpin"};  ///< The spin button's face.
  Bound<Node> btnClose{this, "btnClose"};
  Bound<engine::Button> btnClam{this, "btnClam"};
  BoundList<engine::Image> prizeIcon{this, "prizeIcon"};  ///< One a segment, in the prize panel.
  Bound<Node> btnBackPackFake{this, "btnBackPackFake"};
  Bound<engine::Image> imgIconbtnSpin{this, "imgIconbtnSpin"};
  Bound<Node> rays{this, "rays"};
  Bound<Node> prizeRays{this, "prizeRays"};
  BoundList<Node> bulb{this, "bulb"};
  Handler onSpin{this, "Spin", &SpinWheel::DoSpin};
  Handler onClaim{this, "Claim", &SpinWheel::Clam};
  Handler onClose{this, "CloseWheel", &SpinWheel::Close};

  int randRatio = 0;
  int index = 0;
  bool spinning = false;    ///< From the draw until the prize has landed.
  bool showsVideo = false;  ///< The spin button offers a video.
};

}  // namespace game
