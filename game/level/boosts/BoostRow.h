#pragma once

#include <array>

#include "game/core/Engine.h"
#include "game/level/boosts/LevelBoosts.h"

namespace game {

class ModelBooster;

/// The slots of the four boosts that last a whole level, as the pre-level, lose and pause screens
/// show them. A tap runs the screen's handler "OnclickBoost" with the boost's number.
class BoostRow final : public Component {
 public:
  /// In the order of the slots.
  static constexpr std::array kBoosts{LevelBoosts::kNoBurn, LevelBoosts::kFastCook,
                                      LevelBoosts::kDoubleCoins, LevelBoosts::kEasyCombo};

  /// The boost's flag: it is chosen for the level, or at work in it.
  static bool& Chosen(int number);
  static void ClearChoices();
  static bool IsUnlocked(int number);
  /// Unlocked, and explained by its tutorial if it has one.
  static bool IsIntroduced(int number);

  ModelBooster& Slot(int number) const;
  /// In use, or else locked or with the count owned.
  void Show(int number, bool inUse) const;
  /// Each slot as its flag has it.
  void Refresh() const;
  /// Says which level unlocks it.
  void ShowInfoBoost(int number) const;
  void Say(int number, std::string_view text) const;

 private:
  void OnEnabled() override;
  void showRecommendBubble();
  Routine Beckon();

  BoundList<ModelBooster> LstBoost{this, "LstBoost"};
  Bound<Node> RecommentBubble{this, "RecommentBubble"};
};

}  // namespace game
