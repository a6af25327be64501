#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/level/result/WinOutcome.h"

namespace engine {
class Label;
class Skeleton;
}  // namespace engine

namespace game {

class ControlStar;
class TextStyle;

/// Brings a win's results on to the screen one by one, counts them up, and then shows the buttons.
class WinReveal final : public Component {
 public:
  struct Buttons {
    bool video = false;    ///< The double-coin video.
    bool upgrade = false;  ///< The way to the kitchen's upgrades.
  };

  void StepShowWin(const WinOutcome& win, int seasonPoints, Buttons offers);
  /// Counts the coin figure on from what it shows.
  TweenHandle CountNumcoin(int target);
  /// The player goes on: what has not appeared yet stays away.
  void CancelShow() { StopAllRoutines(); }

 private:
  Routine ShowCoin(Buttons offers);
  Routine ShowRewards();
  Routine CountFoodCoins();
  Routine ShowCombosAndTips();
  Routine PopIn(Ref<Node> row);
  TweenHandle Count(Ref<Label> label, int to, std::string prefix = {});
  TweenHandle FadeIn(Node& button, float delay);

  Bound<Skeleton> AnimMC{this, "AnimMC"};
  Bound<ControlStar> stars{this, "stars"};
  Bound<TextStyle> txtLevel{this, "txtLevel"};
  Bound<Node> coinRow{this, "coinRow"};
  Bound<Label> txtCoins{this, "txtCoins"};
  Bound<Node> boostx2{this, "boostx2"};
  /// The gems, the card, the key and the season-pass points.
  BoundList<Node> Items{this, "Items"};
  BoundList<Label> txtCountItem{this, "txtCountItem"};
  /// The combo line and the tip line.
  BoundList<Node> txtCombo_Tips{this, "txtCombo_Tips"};
  BoundList<Label> txtCombo_tipTMP{this, "txtCombo_tipTMP"};
  Bound<Node> praise{this, "praise"};  ///< Stands in for the items when there are none.
  Bound<Node> btnAdsX2Coin{this, "btnAdsX2Coin"};
  Bound<TextStyle> txtVideoCoins{this, "txtVideoCoins"};
  Bound<Node> btnTaptpContinue{this, "btnTaptpContinue"};
  Bound<Node> btnUpgrade{this, "btnUpgrade"};

  std::vector<int> amounts;  ///< Of each of `Items`.
  int CurrentCountCoin = 0;
  TweenHandle coinCount;
};

}  // namespace game
