#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// The two warnings about hearts: that quitting costs one, and that a replay needs one.
class PopupPause final : public PopupBase {
 public:
  static inline Ref<PopupPause> Instance;

  void ShowWarning();
  void Hide() override;

 private:
  void btnYes();
  void btnNo();
  void btnYesLost();
  void btnNoLost();

  Bound<TextStyle> txtLevel{this, "txtLevel"};
  MaybeBound<Node> btnBuyHeart{this, "btnBuyHeart"};  ///< Only the replay's warning sells one.
  Handler onQuit{this, "btnYes", &PopupPause::btnYes};
  Handler onStay{this, "btnNo", &PopupPause::btnNo};
  Handler onBuyHeart{this, "btnYesLost", &PopupPause::btnYesLost};
  Handler onBackMap{this, "btnNoLost", &PopupPause::btnNoLost};
  Handler onSample{this, "ShowSample", &PopupPause::ShowWarning};
};

}  // namespace game
