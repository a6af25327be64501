#pragma once

#include "game/core/Engine.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

/// The team picture picker of the badge designer.
class SelectAvata final : public Component {
 public:
  void ShowPopup(int id);
  void OnSelectAvatar(int id);
  void ChoiceAvata();
  void Close();
  /// Where the list scrolls for a picture: further down for later ones.
  static float ScrollFor(int id);
  int IDAvatar = 0;

 private:
  void OnStarted() override;
  void Mark(int id);

  Bound<ScrollView> scrollAvatar{this, "scrollAvatar"};
  BoundList<Node> lstCheck{this, "lstCheck"};
  Handler onSelect{this, "OnSelectAvatar", &SelectAvata::OnSelectAvatar};
  Handler onChoice{this, "ChoiceAvata", &SelectAvata::ChoiceAvata};
  Handler onClose{this, "Close", &SelectAvata::Close};
  Handler onSample{this, "ShowSample", [this] { Mark(3); }};
  float scrollPos = 1;
};

}  // namespace game
