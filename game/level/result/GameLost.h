#pragma once

#include <string>

#include "game/core/RunValue.h"
#include "game/level/prelevel/LevelScreen.h"

namespace engine {
class Label;
class Skeleton;
}  // namespace engine

namespace game {

/// The lose screen: the pre-level screen once more, at the price of a heart.
class GameLost final : public LevelScreen {
 public:
  /// That of this level scene, once a level has been lost in it.
  static inline Ref<GameLost> Instance;
  /// An interstitial may follow.
  static inline bool& isCanShowAdsInter = RunValue(true);

  /// Plays the stage again, or offers a heart to a player who has none.
  void Replay();
  void BackMap();

  void ShowContent() override;
  void ClickButton() override { Replay(); }
  void clickButtonClose() override { BackMap(); }
  void Hide() override { Conceal(); }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnOpenScreen() override;
  void LateUpdate() override { FitTheSides(); }
  /// Fits the chef into the strip left of the card, and the column right of it, which widens
  /// where the window allows, with its note fitted to the reason.
  void FitTheSides();
  void FitTheChef(float cardEdge, float strip);
  void FitTheNote(float cardEdge, float strip);
  void OnInitUpgrade() override;
  void BuyBoost() override;
  void TakeHeart();
  Routine SuggestUpgrade();

  /// The level and stage of the last loss, since a second one in a row suggests upgrades.
  static inline auto& LastLevelLose = RunValue<std::string>();

  Bound<Skeleton> AnimMC{this, "AnimMC"};
  Bound<Node> lostHeart{this, "lostHeart"};
  Bound<Node> lostSide{this, "lostSide"};
  Bound<Node> lostSign{this, "lostSign"};
  Bound<Node> lostNote{this, "lostNote"};
  Bound<Label> txtWhy{this, "txtWhy"};
  /// The canvas width and the text that the sides were last fitted to.
  float fittedWidth = 0;
  std::string fittedText;
};

}  // namespace game
