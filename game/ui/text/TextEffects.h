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

  /// Of whichever fade started or ended last. The reward popup waits for it.
  static inline bool isCompleteText = false;

 private:
  void OnStarted() override { StartRoutine(FadeInText()); }
  void OnDisabled() override { isCompleteText = false; }
  Routine FadeInText();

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
