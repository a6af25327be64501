#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Trades a save of the older format for a fresh game and a gem for each of its stars.
class RewardNewGame final : public PopupBase {
 public:
  static bool HasOldSave();

 private:
  void OnStarted() override;
  void RewardThanks();

  Bound<TextStyle> txtGemReward{this, "txtGemReward"};
  Handler onClaim{this, "RewardThanks", &RewardNewGame::RewardThanks};
  int _gemReward = 0;
};

}  // namespace game
