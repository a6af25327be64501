#pragma once

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// The dimmed room behind a popup. Its image fades in to the template's colour, and out again.
/// Dims do not stack: under a guide's, or over another popup's that it was laid on, it steps back,
/// so that what lies behind stays one dim away however many screens stand over it. Stacked, two
/// dims all but blacked out the map around the screen.
class Backdrop final : public Component, public PopupExit {
 public:
  /// For a screen laid exactly over another popup, whose dim already sets both apart from the map.
  /// It still keeps taps from what lies behind.
  void KeepClear() { kept = 0; }
  /// The dim that a guide lays over the screen while it shows, as it fades in and out.
  static void GuideDims(Ref<Node> cover);

 private:
  void OnEnabled() override;
  void Update() override;
  void PlayExit(const Node& popup) override;

  float fadedIn = 0;
  float kept = 1;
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
