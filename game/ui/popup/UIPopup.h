#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A popup that opens and closes when it is told to: its body springs up, then the room darkens.
class UIPopup : public PopupBase {
 public:
  /// `callBack` runs when the body has landed.
  virtual void ShowPopup(Action callBack = {});
  /// Shrinks the body, and then hides.
  virtual void HidePopup();

 protected:
  void OnEnabled() override;

  Bound<Image> imgBlack{this, "imgBlack"};
  Bound<Node> BG{this, "BG"};

 private:
  Handler onHidePopup{this, "HidePopup", &UIPopup::HidePopup};
};

}  // namespace game
