#pragma once

#include "game/core/Engine.h"

namespace engine {
class Cover;
}

namespace game {

/// A spotlight that any popup can carry: its hole closes in from the whole screen on `target`.
/// This one is there at once.
class UIFocusHelper : public Component {
 public:
  void FocusOn(Ref<Node> focus);

 protected:
  virtual float SmoothSeconds() const { return 0.001f; }

 private:
  void OnStarted() override { FocusOn(target); }
  void LateUpdate() override;

  Bound<Node> target{this, "target"};
  Bound<Cover> _coverImage{this, "_coverImage"};
  Vec2 current{0};  ///< Half the hole's size.
  Vec2 velocity{0};
};

/// The same, slowly enough to be seen closing.
class UIFocusHelper1 final : public UIFocusHelper {
  float SmoothSeconds() const override { return 0.3f; }
};

}  // namespace game
