#pragma once

#include <set>

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Toggle;
}

namespace game {

class BoostRow;

/// The pause screen. Boosts chosen on it are spent only if the player continues.
class PauseGameControll final : public PopupBase {
 public:
  static inline Ref<PauseGameControll> Instance;

  /// Leaves the level for the map, at the cost of a heart.
  static void BackWorldMap();

 private:
  void OnEnabled() override;
  void OnclickBoost(int number);
  void ShowUiBoost(int number);
  void ContinusGame();
  void ResetGame();
  void ClickBackMap();
  void Leave();
  void SettingSound();
  void SettingMusic();
  void SettingNoti();

  Bound<BoostRow> boosts{this, "boosts"};
  Bound<Toggle> btnSound{this, "btnSound"};
  Bound<Toggle> btnMusic{this, "btnMusic"};
  Bound<Toggle> btnNoti{this, "btnNoti"};
  Handler onBoost{this, "OnclickBoost", &PauseGameControll::OnclickBoost};
  Handler onContinue{this, "ContinusGame", &PauseGameControll::ContinusGame};
  Handler onRestart{this, "ResetGame", &PauseGameControll::ResetGame};
  Handler onQuit{this, "ClickBackMap", &PauseGameControll::ClickBackMap};
  Handler onSound{this, "SettingSound", &PauseGameControll::SettingSound};
  Handler onMusic{this, "SettingMusic", &PauseGameControll::SettingMusic};
  Handler onNoti{this, "SettingNoti", &PauseGameControll::SettingNoti};

  std::set<int> usingBoost;
};

}  // namespace game
