#pragma once

#include <string_view>

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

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

/// The lessons as the screens know them. A lesson points at the screens and plays them, so it
/// knows them all; a screen knows no lesson. It reads here what a lesson holds still, and asks the
/// scene's tutorial overlay, which registers itself as `Current`, to teach one when its moment
/// comes.
class Lessons {
 public:
  /// No customer comes, the level's clock waits and nothing burns.
  static inline bool& isTutorial = RunValue(false);
  /// The burn tutorial is showing: every cooking clock waits.
  static inline bool& TutorialBurn = RunValue(false);
  /// Patience does not drain.
  static inline bool& pauseTimeWaitCus = RunValue(false);
  /// Served customers stay in their seats.
  static inline bool& DontMoveCus = RunValue(false);
  /// A long press on a decoration does nothing.
  static inline bool& CantTapAndHold = RunValue(false);

  /// The overlay of the scene, set with `{this, Lifetime()}`. A scene without one teaches nothing.
  static Ref<Lessons>& Current();
  /// `Teach` on the scene's overlay; false in a scene without one.
  static bool Start(TypeMoreTutorial type);

  /// Starts the lesson, or queues it behind the one that is playing. False if it will not play:
  /// it is done, it does not apply, its screens are missing or it has given up before.
  virtual bool Teach(TypeMoreTutorial type) = 0;

  // The level shows a broken condition with these. A lesson that is playing keeps the overlay.

  /// Keeps taps from the level.
  virtual void BlockWithoutFocus() = 0;
  /// Circles the station at the place of that name, such as "PAN1".
  virtual void FocusStation(std::string_view place) = 0;
  virtual void EndConditionAlert() = 0;

  /// Hides everything and lets taps through. The holds stay as they are.
  virtual void OnClear() = 0;
  /// The overlay's node, which a screen that it must not cover may deactivate for a while.
  virtual Node& Overlay() = 0;

 protected:
  ~Lessons() = default;
};

}  // namespace game
