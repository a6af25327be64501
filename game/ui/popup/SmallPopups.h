#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// Removes itself `time` seconds after it is enabled.
class SelfDestroy final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::loadingOut; }
  void Describe(Attributes& attributes) override;

  float time = 1;
  bool CheckDestroy = false;   ///< Goes as a popup does, announced.
  bool startGameplay = false;  ///< Starts the level first.

 private:
  void OnEnabled() override { StartRoutine(Expire()); }
  Routine Expire();
};

/// Holds effects among the popups. No popup waits for it.
class ParentEffect final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::ParentEffect; }
};

/// Says that something went wrong.
class popupError final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::PopupError; }

 private:
  void OnDisabled() override;
};

}  // namespace game
