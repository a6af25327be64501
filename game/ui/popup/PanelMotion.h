#pragma once

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// The dimmed room behind a popup. Its image fades in to the template's colour, and out again.
class Backdrop final : public Component, public PopupExit {
 private:
  void OnEnabled() override;
  void PlayExit(const Node& popup) override;
};

/// A panel that grows in when it is enabled, and shrinks away when it is pressed.
class ClosePopup final : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override;

 private:
  void OnEnabled() override;
  void ClosePopUpBtnClick();
  void BtnClosePopUpBtnClick();

  Handler onClose{this, "ClosePopUpBtnClick", &ClosePopup::ClosePopUpBtnClick};
  Handler onCloseParent{this, "BtnClosePopUpBtnClick", &ClosePopup::BtnClosePopUpBtnClick};
};

/// A speech bubble that pops up and wobbles.
class StatePopupAnimation final : public Component {
 private:
  void OnEnabled() override { StartRoutine(Pop()); }
  void OnStarted() override;
  Routine Pop();
};

/// Makes a wide popup fit a tablet.
class ScalePopupInit final : public Component {
 private:
  void OnStarted() override;
};

}  // namespace game
