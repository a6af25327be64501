#pragma once

#include <string_view>

#include "game/core/Engine.h"
#include "game/core/Lessons.h"

namespace engine {
class Phrase;
}

namespace game {

class ConversationTutorial;
class PositionTarget;
class TargetTutorial;
class TutorialTap;
enum class PosTarget;

/// The hole in the dim. `timeWait` and `Bubble` are both that of the time-wait frame.
enum class UIFocusTypeCT { none, Circle, TwoCircle, Button, timeWait, Bubble };

/// The tutorial overlay, and what it holds still while it shows (the holds of `Lessons`). It has
/// no script of its own: the runners on its node drive it. A scene includes it as
/// "Tutorial/Overlay".
class TutorialManage final : public Component, public Lessons {
 public:
  static inline Ref<TutorialManage> Instance;

  /// A tap outside the hole runs `callback`, and the bubble then asks for one.
  TutorialManage& SetBlockInput(bool isBlock, Action callback = {});
  /// The markers. At a `scale` of 1 they just surround their target.
  TutorialManage& SetCircle1(Vec2 scale, PosTarget posTarget);
  TutorialManage& SetCircle2(Vec2 scale, PosTarget posTarget);
  /// Stretched more than fourfold, the frame is a hole without an outline.
  TutorialManage& SetButton(Vec2 scale, PosTarget posTarget);
  TutorialManage& SetTimeWait(Vec2 scale, PosTarget posTarget);
  TutorialManage& SetHand(PosTarget posTarget);
  TutorialManage& SetConversation(Vec2 position, const engine::Phrase& words, float dir);
  /// What she speaks of without marking it: she keeps it in view as she does the markers.
  TutorialManage& SetSpokenOf(PosTarget posTarget);
  /// Dims the screen around the markers of that kind. A tap on the hole runs `callback`.
  TutorialManage& SetTarget(UIFocusTypeCT type, Action callback = {});
  /// Lets taps on the hole reach the game, until the next `SetBlockInput`.
  void OpenHole() { isHoleOpen = true; }
  /// Takes away the dim and lets taps through, while she goes on speaking.
  void LeaveOnlyTheGuide();
  void OnClear() override;
  /// `OnClear`, and the flags too.
  void Release();

  bool Teach(TypeMoreTutorial type) override;
  void BlockWithoutFocus() override;
  void FocusStation(std::string_view place) override;
  void EndConditionAlert() override;
  Node& Overlay() override { return GetNode(); }

 private:
  static void ClearFlags();

  void OnEnabled() override;
  void OnDisabled() override;
  void LateUpdate() override;
  void ShowSample();

  Bound<TutorialTap> panelBlock{this, "panelBlock"};
  Bound<TargetTutorial> targetTutorial{this, "targetTutorial"};
  Bound<PositionTarget> circle1{this, "circle1"}, circle2{this, "circle2"};
  Bound<PositionTarget> buttonFrame{this, "buttonFrame"}, timeWaitFrame{this, "timeWaitFrame"};
  Bound<PositionTarget> hand{this, "hand"};
  Bound<ConversationTutorial> conversationTutorial{this, "conversationTutorial"};
  Handler onSample{this, "ShowSample", &TutorialManage::ShowSample};
  bool isHoleOpen = false;
  PosTarget spokenOf{};
};

}  // namespace game
