#pragma once

#include "game/core/Engine.h"

namespace game {

class TextStyle;

/// What the two popups that interrupt a download have in common.
class NoInternetNotice : public Component {
 public:
  /// Set before it starts, for the texts of the first-purchase event.
  bool isFPE = false;

 protected:
  void OnStarted() override;
  virtual void OnClickCloseButton() = 0;

 private:
  void Click();

  Bound<TextStyle> txtTitle{this, "txtTitle"};
  Bound<TextStyle> txtContent{this, "txtContent"};
  Handler onClick{this, "OnClickCloseButton", &NoInternetNotice::Click};
};

}  // namespace game
