#pragma once

#include "engine/scene/Bound.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

// Texts that appear over time. Each lays its whole text out first and then uncovers it, so that no
// word jumps to another line and no tag is ever seen half typed.

namespace game {

class TextStyle;

/// Fades a label in from left to right.
class RollingTextFade final : public Component {
 public:
  void Describe(Attributes& attributes) override;

  /// Every character is shown. The reward popup waits for its own text: a global flag, once set by
  /// one popup and cleared as another closed, left the second with no way on.
  bool IsComplete() const { return complete; }

 private:
  void OnStarted() override { StartRoutine(FadeInText()); }
  void OnDisabled() override { complete = false; }
  Routine FadeInText();

  bool complete = false;

  MaybeBound<engine::Label> txtContent{this, "txtContent"};  ///< The node's own, if left out.
  float FadeSpeed = 23;
  int range = 3;  ///< The passes that a character takes to become opaque.
};

/// Types out the label on its node, once. Others show the icon and the button again.
class TextEffect final : public Component {
 private:
  void OnCreated() override;
  Routine PlayText();

  MaybeBound<Node> icon{this, "icon"};
  MaybeBound<Node> btnOK{this, "btnOK"};
};

/// Types the guide's speech from `textutorial` into `txtComplete`, then shows the next button.
class UIEffect final : public Component {
 public:
  /// The one enabled last.
  static inline Ref<UIEffect> instance;

  bool completetext = false;

 private:
  void OnEnabled() override;
  Routine PlayText();
  std::string Story() const;

  Bound<TextStyle> txtComplete{this, "txtComplete"};
  Bound<TextStyle> textutorial{this, "textutorial"};
  Bound<Node> btnNext{this, "btnNext"};
};

}  // namespace game
