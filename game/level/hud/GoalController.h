#pragma once

#include <string_view>

#include "game/core/EventName.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// The banner that opens a level. It names the goal, the limit and the condition, flies their icons
/// to the top bar, and then lets the level begin.
class GoalController final : public PopupBase {
 private:
  void OnCreated() override;

  void LoadTypeLevel();
  void LoadModeLevel();
  void LoadCondition();

  Routine IEShowBG();
  Routine Enter();
  void Leave();
  void FlyItem(Image& icon, const Image& target, EventName landed, Action then = {});

  Bound<Node> GroupType{this, "GroupType"};
  Bound<Node> GroupMode{this, "GroupMode"};
  Bound<Node> GroupCondition{this, "GroupCondition"};
  Bound<Image> imgTypeLevel{this, "imgTypeLevel"};
  Bound<Image> imgModeLevel{this, "imgModeLevel"};
  Bound<Image> ConditionLevel{this, "ConditionLevel"};
  Bound<TextStyle> txtKeyTypeLevel{this, "txtKeyTypeLevel"};
  Bound<TextStyle> txtKeyModeLevel{this, "txtKeyModeLevel"};
  Bound<TextStyle> txtKeyCondition{this, "txtKeyCondition"};
  Bound<Node> groupScale{this, "groupScale"};
  Bound<Node> imgBlack{this, "imgBlack"};
  Bound<Node> imgBG{this, "imgBG"};
  Bound<Node> imgMC{this, "imgMC"};
  /// All of the rows but their icons.
  BoundList<Node> wording{this, "wording"};
};

}  // namespace game
