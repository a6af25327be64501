#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "game/core/Engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class TextStyle;

/// A button of the side menu: a picture over its name, with a badge and a countdown.
class MenuButton final : public Button {
 public:
  void SetNotice(bool show) { notice->SetActive(show); }
  void SetNoticeText(std::string_view text);
  /// On a button that is itself on offer.
  bool HasNotice() const { return GetNode().IsActiveSelf() && notice->IsActiveSelf(); }
  /// Pins the time over the picture; with none left, takes it away.
  void ShowTimeLeft(TimeSpan left);
  /// Wears the picture and name of the button that it stands in for; with none, its own again.
  void StandFor(const MenuButton* other);

 private:
  struct Look {
    SpritePtr sprite;
    std::string term;
  };

  Bound<Node> notice{this, "notice"};
  Bound<TextStyle> txtNotice{this, "notice"};
  Bound<Label> captionLabel{this, "caption"};
  Bound<Node> timer{this, "timer"};
  Bound<TextStyle> countdown{this, "countdown"};
  Bound<Image> icon{this, "icon"};
  std::optional<Look> own;  ///< Kept the first time it stands in for another.
};

}  // namespace game
