#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

/// Swells a panel of upgrades into view and shrinks it away, also while the game is paused.
class UpgradeManage final : public Component {
 public:
  Routine ShowUpgrade();
  /// After a won level it leaves for the map instead.
  void HideUpgrade();
  void HideComplete() { SetActive(false); }

 private:
  Bound<Image> imgBlack{this, "imgBlack"};
  Handler onShow{this, "ShowUpgrade", &UpgradeManage::ShowUpgrade};
  Handler onHide{this, "HideUpgrade", &UpgradeManage::HideUpgrade};
};

/// The arrow that says it is time to upgrade: it jumps in, and then nudges now and then.
class ItTimeUpgrade final : public Component {
 private:
  void OnEnabled() override { StartRoutine(CallAnimIttime()); }
  Routine CallAnimIttime();

  Bound<Skeleton> ItTimeSkeleton{this, "ItTimeSkeleton"};
  bool isInit = false;  ///< It has been shown before, so it need not wait for its screen.
};

}  // namespace game
