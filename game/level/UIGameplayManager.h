#pragma once

#include <string_view>

#include "game/core/CoreSignals.h"
#include "game/core/Engine.h"
#include "game/core/Enums.h"

namespace game {

/// Builds the level's restaurant and opens its popups. A popup is made on first use and kept, so
/// one that only hides itself comes back as it was.
class UIGameplayManager final : public Component, public LevelExit {
 public:
  /// Absent outside the level scene.
  static inline Ref<UIGameplayManager> Instance;

  void onShowGamewin();
  void onShowGameLose();
  void onShowGamePause();
  void onShowWarningPause();
  void onShowWarningLose();
  void onShowNMC();
  void onShowNMT();
  /// `LEVEL_TYPE::NONE` keeps the condition that it showed last.
  void onShowChance(LEVEL_TYPE type);
  void onShowRate();
  void onShowMegaPack();
  void OnInitNoInternet();
  /// A one-second toast under `anchor`, unless the last one is still there.
  void initPopUpWarning(int idType, Node& anchor, std::string_view text, Vec2 endPos);

  void ShowLockClick(bool locked) { lockClick->SetActive(locked); }

  /// Back to the current world's map.
  void Loading();
  void CheckBackMap() override { Loading(); }
  void MoveOnAfterWin() override;
  /// After a result: opens the restaurant's welcome offer if one is due, or goes back to the map.
  void CheckShowWelcomePack();

  Bound<Node> parent{this, "parent"};              ///< Holds the restaurant, in canvas units.
  Bound<Node> canvasScaler{this, "canvasScaler"};  ///< Holds the popups.
  float scaleRes = 1;

  // The roots of the popups that have been opened.
  Ref<Node> uiGamewin, uiGameLose, uiGamePause;
  Ref<Node> uiNeedMoreCus, uiNeedMoreTimes, uiChance;
  Ref<Node> warningPause, warningLost;
  Ref<Node> uiRate, uiMegaPack;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void LateUpdate() override;
  void InitRestaurant();
  /// The slot's popup, which is built, inactive, if there is none.
  Node& Prepare(Ref<Node>& slot, std::string_view name);
  Node& Show(Ref<Node>& slot, std::string_view name);

  Bound<Node> lockClick{this, "lockClick"};
  Ref<Node> restaurant;
  Ref<Node> ObjectInit;  ///< The toast.
};

}  // namespace game
