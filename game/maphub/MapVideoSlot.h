#pragma once

#include "game/core/Engine.h"

namespace game {

class MenuButton;

/// The side menu's place for the day's videos: it holds a button while any is left, and pays for
/// each one watched.
class MapVideoSlot final : public Component {
 private:
  void OnCreated() override;
  void OnStarted() override;
  /// Gives the videos back once their wait is over, and shows how many are left.
  void CheckTimeWatchAds();
  void PlaceButton();
  void RestButton();
  void ShowVideoAds();
  void Pay();

  Ref<MenuButton> button;
};

}  // namespace game
