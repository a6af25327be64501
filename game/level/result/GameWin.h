#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/level/result/WinOutcome.h"

namespace game {

class WinFlights;
class WinReveal;

/// The win screen. Everything is saved and paid as it opens; `WinReveal` and `WinFlights` only show
/// it. It opens once in a level scene.
class GameWin final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<GameWin> Instance;
  /// The season-pass points of this win.
  static inline int& PointSSPWin = RunValue(0);

  /// Pays the level's coins once more, for a video.
  void PlayTextDoubleCoins();

  bool CanWhatchAdsInter = true;  ///< An interstitial may follow.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void WatchAdsGamewin();
  void RewardAds();
  Routine btnGameWin();
  void OnInitUpgrade();
  void LeaveResults();
  void checkShowPopUp();
  void ShowSample();

  Bound<WinReveal> reveal{this, "reveal"};
  Bound<WinFlights> flights{this, "flights"};
  Bound<Node> btnAdsX2Coin{this, "btnAdsX2Coin"};
  Bound<Node> btnTaptpContinue{this, "btnTaptpContinue"};
  Bound<Node> btnUpgrade{this, "btnUpgrade"};
  Handler onWatch{this, "WatchAdsGamewin", &GameWin::WatchAdsGamewin};
  Handler onContinue{this, "btnGameWin", &GameWin::btnGameWin};
  Handler onUpgrade{this, "OnInitUpgrade", &GameWin::OnInitUpgrade};
  Handler onSample{this, "ShowSample", &GameWin::ShowSample};

  WinOutcome outcome;
  bool isclick = false;  ///< Continue was tapped.
  bool hasLeft = false;  ///< Continue or the upgrades were tapped.
};

}  // namespace game
