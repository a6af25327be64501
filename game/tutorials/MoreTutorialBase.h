#pragma once

namespace game {

/// The names are those of the rows in the table "MoreTutorialGP".
enum class TypeMoreTutorial {
  NONE,
  TutorialBurn,
  TutorialTips,
  TutorialMaxCombo,
  TutorialCondition,
  TutorialNeedMoreTime,
  TutorialNeedMoreCus,
  TutorialLevel2,
  TutorialInfinityHeart,
  TutorialShop,
  TutorialUpgrade,
  TutorialCupcake,
  TutorialBoot3,
  TutorialBootPatience,
  TutorialReplay,
  TutorialBoot1,
  TutorialFastCooking,
  TutorialNSC,
  TutorialSocial,
  TutorialAskHeartSocial,
  TutorialDecorate,
  TutorialDailyTask,
  TutorialNewCoin,
  TutorialBoot11,
  TutorialBoot4,
  TutorialDailyWeeklyGift,
  TutorialLevel11,
  TutorialSSP,
};

/// The tutorials that an event in the game starts, rather than a level's script.
class MoreTutorialBase {
 public:
  /// Starts it on the scene's tutorial object. False if it did not start.
  static bool InitStep(TypeMoreTutorial type);
};

}  // namespace game
