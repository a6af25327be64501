#pragma once

#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "game/core/Engine.h"

namespace game {

class TextStyle;

/// A button of the side menu: a picture over its name or a countdown, with a badge.
class MenuButton final : public Button {
 public:
  void SetNotice(bool show) { notice->SetActive(show); }
  void SetNoticeText(std::string_view text);
  /// On a button that is itself on offer.
  bool HasNotice() const { return GetNode().IsActiveSelf() && notice->IsActiveSelf(); }
  /// Once no time is left it shows its name again.
  void ShowTimeLeft(TimeSpan left);

 private:
  Bound<Node> notice{this, "notice"};
  Bound<TextStyle> txtNotice{this, "notice"};
  Bound<Node> caption{this, "caption"};
  Bound<TextStyle> countdown{this, "countdown"};
};

}  // namespace game
