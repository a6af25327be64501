#pragma once

namespace game {

enum class TypeMoreTutorial {
  TutorialBurn,
  TutorialTips,
  TutorialNeedMoreCus,
  TutorialNeedMoreTime,
  TutorialNSC,
  TutorialMaxCombo,
};

/// The tutorials that an event in the game starts, rather than a level's script.
class MoreTutorialBase {
 public:
  /// Starts it on the scene's tutorial object. False if it did not start.
  static bool InitStep(TypeMoreTutorial type);
};

}  // namespace game
